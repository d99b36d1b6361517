/*
 * Switches the race's panels as the scene manager changes state: intro, gameplay, win or lose, an
 * optional revive count, and outro. Init hides what the last race left open, shows the intro and
 * keeps the unlock record, which WinGame and LoseGame hand to the outro panel before OutroGame
 * shows it. DoFadeIn covers the screen at the end, and the next Init clears it.
 */
#include "minigames/race/MonsterRaceUIController.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceGameplayPanel.h"
#include "minigames/race/MonsterRaceIntroPanel.h"
#include "minigames/race/MonsterRaceLosePanel.h"
#include "minigames/race/MonsterRaceOutroPanel.h"
#include "minigames/race/MonsterRaceRevivePanel.h"
#include "minigames/race/MonsterRaceWinPanel.h"

namespace vx {

VX_REGISTER(MonsterRaceUIController);

void RaceMonsterUnlockData::Describe(Fields& f) {
    f.Add("unlockSprite", unlockSprite);
    f.Add("from", from);
    f.Add("to", to);
}

void MonsterRaceUIController::Describe(Fields& f) {
    f.Require("monsterRaceIntroPanel", monsterRaceIntroPanel);
    f.Require("monsterRaceGameplayPanel", monsterRaceGameplayPanel);
    f.Require("monsterRaceWinPanel", monsterRaceWinPanel);
    f.Require("monsterRaceLosePanel", monsterRaceLosePanel);
    f.Require("monsterRaceRevivePanel", monsterRaceRevivePanel);
    f.Require("monsterRaceOutroPanel", monsterRaceOutroPanel);
    f.Require("fadeImage", fadeImage);
}

void MonsterRaceUIController::Init(int level, const std::vector<int>& monsterRaces, bool hasUnlock,
                                   const RaceMonsterUnlockData& raceMonsterData) {
    // The intro panel is left out because it is shown just below. Tweens are stopped as well as
    // panels hidden, so that an old revive count cannot finish and start the new race.
    for (Component* panel : std::initializer_list<Component*>{monsterRaceGameplayPanel.Get(), monsterRaceWinPanel.Get(),
                                                              monsterRaceLosePanel.Get(), monsterRaceRevivePanel.Get(),
                                                              monsterRaceOutroPanel.Get()}) {
        Tweens::Kill(*panel);
        panel->SetActive(false);
    }
    monsterRaceGameplayPanel->Init(monsterRaces);
    // Set before Show, so the intro has the level when it opens.
    monsterRaceIntroPanel->_level = level;
    monsterRaceIntroPanel->Show();
    _currentRaceMonsterData = raceMonsterData;
    _hasUnlock = hasUnlock;
    Tweens::Kill(*fadeImage);
    fadeImage->SetColor(Color(0, 0, 0, 0));
    fadeImage->touchTarget = false;
}

void MonsterRaceUIController::StartGame() {
    // After a revive the intro is already closed, hence the check.
    if (monsterRaceIntroPanel->isShow) monsterRaceIntroPanel->Close();
    monsterRaceGameplayPanel->Show();
}

void MonsterRaceUIController::WinGame() {
    monsterRaceGameplayPanel->SetActive(false);
    monsterRaceWinPanel->Show();
    // Prepared now and shown later by OutroGame. If a lost race is revived and then won, this call
    // replaces the result stored by LoseGame.
    monsterRaceOutroPanel->Init(true, false, _currentRaceMonsterData.unlockSprite, _currentRaceMonsterData.from,
                                _currentRaceMonsterData.to);
}

void MonsterRaceUIController::LoseGame() {
    monsterRaceGameplayPanel->SetActive(false);
    monsterRaceLosePanel->Show();
    monsterRaceOutroPanel->Init(false, false, _currentRaceMonsterData.unlockSprite, _currentRaceMonsterData.from,
                                _currentRaceMonsterData.to);
}

// The gameplay panel is still hidden from LoseGame while it is updated; StartGame shows it when
// the count ends.
void MonsterRaceUIController::RevieGame(int monsterIndex) {
    monsterRaceLosePanel->Close();
    monsterRaceRevivePanel->Show();
    monsterRaceGameplayPanel->OnReviveMonster(monsterIndex);
}

void MonsterRaceUIController::OutroGame() {
    if (monsterRaceWinPanel->isShow) monsterRaceWinPanel->Close();
    if (monsterRaceLosePanel->isShow) monsterRaceLosePanel->Close();
    monsterRaceOutroPanel->Show();
}

void MonsterRaceUIController::DoFadeIn(Action onComplete) {
    // Takes touches from the start of the fade, so that what lies beneath cannot be tapped before
    // the restart.
    fadeImage->touchTarget = true;
    Tweens::Kill(*fadeImage);
    Tweens::Fade(*fadeImage, 1, FADE_SECONDS).OnComplete(std::move(onComplete));
}

}  // namespace vx
