#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The bar along which the three racers' marks move from start to finish.
class MonsterRaceProgress : public Component {
public:
    Ref<Object> startPoint;
    Ref<Object> finishPoint;
    Ref<Object> playerPoint;
    Ref<Object> enemy1Point;
    Ref<Object> enemy2Point;

    void Describe(Fields& f) override;
    void Init();
    void UpdatePlayerPoint(float progress) { Place(*playerPoint, progress); }
    void UpdateEnemy1Point(float progress) { Place(*enemy1Point, progress); }
    void UpdateEnemy2Point(float progress) { Place(*enemy2Point, progress); }

private:
    void Place(Object& mark, float progress) const;
};

}  // namespace vx
