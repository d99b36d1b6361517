#pragma once

#include "engine/scene/Ref.h"
#include "world/scene/IState.h"

namespace vx {

class PlayerController;
class UnlockableDoor;

/// The player works on the pipe puzzle of a locked door.
class ConnectingState : public IState {
public:
    /// A door calls this when the player comes near.
    void SetCurrentUnlockableDoor(Ref<UnlockableDoor> door) { _unlockableDoor = door; }

    void OnBegin() override;
    void OnEnd() override;

private:
    Ref<UnlockableDoor> _unlockableDoor;
    Ref<PlayerController> _player;
};

}  // namespace vx
