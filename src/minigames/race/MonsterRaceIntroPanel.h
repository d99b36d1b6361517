#pragma once

#include "ui/BasePanel.h"

namespace vx {

class Button;
class CanvasGroup;
class Label;
class MinigamePanel;
class MonsterRaceLevelProgress;

/// Shown while a track waits to start: its number and group, the free plays, the starts and the 3-2-1 countdown.
class MonsterRaceIntroPanel : public BasePanel {
public:
    static constexpr int RACE_TICKET = 211;
    static constexpr int AD_PLAYS = 4;

    Ref<MinigamePanel> minigamePanel;
    Ref<MonsterRaceLevelProgress> levelProgress;
    Ref<CanvasGroup> groupCountdown;
    Ref<Label> textCountdown;
    Ref<Button> btnStart;
    Ref<Button> btnQuit;
    /// May be absent.
    Ref<Button> btnTicket;
    Ref<Label> startTxt;
    int _level = 0;

    void Describe(Fields& f) override;

    void OnClickButton_StartGame();
    void OnClick_StartTicket();
    void OnClickButton_QuitRace();

protected:
    void OnPreShow() override;

private:
    void Begin();
    void ShowStarts(bool show);
    Routine IECountdown();
};

}  // namespace vx
