#pragma once

#include "engine/scene/Component.h"

namespace vx {

class FishingMiniGame;

/// Tells the catch bar when the fish is inside the bar: their rectangles overlap, checked at every fixed step after
/// the bar has moved. Hiding the fish ends the overlap.
class FishingMinigame_FishTrigger : public Component {
public:
    static constexpr std::string_view BAR_TAG = "CatchingBar";

    bool beingCaught = false;
    FishingMiniGame* minigameController = nullptr;

    /// Whether two rectangles of the canvas share more than an edge.
    static bool Overlaps(const Rect& a, const Rect& b);

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    void Enter();
    void Exit();
};

}  // namespace vx
