#pragma once

#include "ui/BaseScreen.h"

namespace vx {

class CompleteRacePopup;
class MinigamePanel;

/// The minigame hub: a tile for each game, locked until the game has been started once from its place in the world.
/// The race and the ball sort show their free plays, which refill while the hub is up.
class MinigameScreen : public BaseScreen {
public:
    Ref<MinigamePanel> RPSPanel;
    Ref<MinigamePanel> monsterDigPanel;
    Ref<MinigamePanel> monsterRacingPanel;
    Ref<MinigamePanel> monsterSortPanel;
    Ref<Object> sortTicketPanel;
    Ref<Object> raceTicketPanel;
    Ref<CompleteRacePopup> completeRacePopup;

    void Describe(Fields& f) override;

    void Init(const ScreenAsset& screenAsset) override;

    void CheckButtonPlayable();
    void OnClick_RPS();
    void OnClick_MonsterSort();
    void OnClick_StartMonsterRacing();
    void OnClick_StartDigging();
    void OnClick_Back();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
