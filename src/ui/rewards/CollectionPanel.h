#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

/// Flies a fixed set of icons for each currency to its counter.
class CollectionPanel : public Component {
public:
    struct Item {
        Ref<Object> target;
        std::vector<Ref<Object>> items;

        void Describe(Fields& f);
    };

    Item food;
    Item coin;
    Item diamond;

    void Describe(Fields& f) override;

    /// `startPos` is a world position on the canvas.
    void ShowFood(const Vec3& startPos) { StartRoutine(IEFly(food, startPos)); }
    void ShowCoin(const Vec3& startPos) { StartRoutine(IEFly(coin, startPos)); }
    void ShowDiamond(const Vec3& startPos) { StartRoutine(IEFly(diamond, startPos)); }

private:
    static Routine IEFly(Item group, Vec3 startPos);
};

}  // namespace vx
