#pragma once

#include "engine/scene/Component.h"
#include "minigames/race/MonsterRaceConstants.h"

namespace vx {

/// Tells a racer that enters it which surface it is on now.
class MoveableEnviromentTrigger : public Component {
public:
    bool isSaveCheckpoint = false;
    MoveableEnviromentType moveableSurface = MoveableEnviromentType::Ground;

    void Describe(Fields& f) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vx
