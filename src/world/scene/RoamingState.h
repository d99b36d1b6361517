#pragma once

#include "engine/scene/Ref.h"
#include "world/scene/IState.h"

namespace vx {

class PlayerController;

/// What walking and surfing share: the home screen, the overworld's camera, and a body that follows the joystick.
class RoamingState : public IState {
public:
    void OnBegin() override;
    void OnUpdate() override;
    void OnEnd() override;

protected:
    /// Empty while there is no body.
    Ref<PlayerController> _basicMovement;
};

}  // namespace vx
