#pragma once

#include "ui/BaseScreen.h"

namespace vx {

class BoardManager;

/// The ball-sort puzzle as a full screen. It keeps its board between visits, and hides the player and the follower
/// while it is up.
class SortGameScreen : public BaseScreen {
public:
    Ref<BoardManager> boardManager;

    void Describe(Fields& f) override;

    void ShowScreen();
    void Hide();
    /// Back to the map, with the board as it was.
    void HideScreen();
    /// Back to the hub: the level starts again next time.
    void ReturnMiniGameScreen();

protected:
    void OnEnable() override;
};

}  // namespace vx
