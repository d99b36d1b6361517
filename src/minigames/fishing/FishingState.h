#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Ref.h"
#include "world/scene/IState.h"

namespace vx {

class FishingAreaController;
class MonsterController;
class PlayerController;

/// The player fishes at the last spot entered: the fishing screen is up, the player stands in the fishing pose, the
/// follower waits.
class FishingState : public IState {
public:
    /// The player, while fishing.
    PlayerController* fishing() const;
    /// The last spot entered.
    FishingAreaController* FishingArea() const;
    void SetCurrentFishArea(Ref<FishingAreaController> fishArea);
    /// Runs each time fishing begins, once the screen is open and the line cast.
    void SetBeginFishingCallback(Action onStart) { _onStartFishing = std::move(onStart); }
    /// Runs when the state ends.
    void SetEndFishingCallback(Action onEnd) { _onEndFishing = std::move(onEnd); }

    void OnBegin() override;
    void OnUpdate() override;
    /// Fishing may end at any moment: the cast, the catch and a creature on its way out all end with it.
    void OnEnd() override;

private:
    Ref<FishingAreaController> _fishingArea;
    Ref<PlayerController> _fishing;
    Ref<MonsterController> _monsterFollow;
    Action _onStartFishing;
    Action _onEndFishing;
};

}  // namespace vx
