/*
 * Builds one switch button per racer of the player and turns a press into a lane switch, a new
 * selection and a shared countdown. Init must come before any selection, as it fills the button
 * list that Select and the countdown routine read. Only one countdown runs at a time: each switch
 * stops the old one and starts afresh, and a revive stops it and clears the buttons.
 */
#include "minigames/race/MonsterRaceGameplayPanel.h"

#include "core/data/AssetsSO.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonsterRaceProgress.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "minigames/race/MonsterRaceSwitchButton.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"

namespace vx {

VX_REGISTER(MonsterRaceGameplayPanel);

void MonsterRaceGameplayPanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Add("countdownTime", countdownTime);
    f.Require("monsterRaceSwitchPrefab", monsterRaceSwitchPrefab);
    f.Require("raceProgress", raceProgress);
    f.Require("switchMonsterButtonHolder", switchMonsterButtonHolder);
    f.Operation("OnButtonClick_Home", this, &MonsterRaceGameplayPanel::OnButtonClick_Home);
}

MonsterRaceGameplayPanel* MonsterRaceGameplayPanel::Instance() {
    MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get();
    return scene ? scene->monsterRaceUIController->monsterRaceGameplayPanel.Get() : nullptr;
}

void MonsterRaceGameplayPanel::Init(const std::vector<int>& monsterRaces) {
    raceProgress->Init();
    // Stopped before the list is cleared, because the routine walks that list across frames and
    // would otherwise resume on a dead iterator.
    _coCountdown.Stop();
    for (const Ref<MonsterRaceSwitchButton>& button : _listMonsterRaceSwitchButton) {
        if (button) button->GetObject().Destroy();
    }
    _listMonsterRaceSwitchButton.clear();
    const MonsterRaceAssetSO& registry = *AssetsSO::Instance()->monsterRaceAssetSO;
    for (int i = 0; i < std::ssize(monsterRaces); ++i) {
        MonsterRaceSwitchButton& button = monsterRaceSwitchPrefab.Instantiate(switchMonsterButtonHolder.Get());
        // Each button reports its position in the list, not the registry index. With monsterRaces
        // {4, 1}, the first button shows racer 4 but passes 0 to OnSwitchMonster.
        button.Init(i, *registry.monsterRaceList.at(monsterRaces[i]),
                    Guard([this](int index) { OnSwitchMonster(index); }));
        _listMonsterRaceSwitchButton.emplace_back(&button);
    }
    _currentSelectedMonster = 0;
    if (!_listMonsterRaceSwitchButton.empty()) _listMonsterRaceSwitchButton[0]->SetSelected(true);
}

void MonsterRaceGameplayPanel::Select(int index) {
    // The old index may have no button, as with an empty list, so it is checked. The new index
    // must be valid, since at() throws otherwise.
    if (_currentSelectedMonster < std::ssize(_listMonsterRaceSwitchButton)) {
        _listMonsterRaceSwitchButton[_currentSelectedMonster]->SetSelected(false);
    }
    _currentSelectedMonster = index;
    _listMonsterRaceSwitchButton.at(index)->SetSelected(true);
}

void MonsterRaceGameplayPanel::OnSwitchMonster(int index) {
    MonstersRacingController* lanes = MonstersRacingController::Instance();
    // Pressing the current racer is ignored only while the lanes are playing; when they are not,
    // the same index still goes through.
    if (!lanes || (index == _currentSelectedMonster && lanes->IsPlaying())) return;
    lanes->SwitchPlayerMonster(index);
    _coCountdown.Stop();
    _coCountdown = StartRoutine(IECountdown());
    Select(index);
}

Routine MonsterRaceGameplayPanel::IECountdown() {
    _timeCountdown = countdownTime;
    while (_timeCountdown > 0) {
        for (const Ref<MonsterRaceSwitchButton>& button : _listMonsterRaceSwitchButton) {
            // One button is refreshed per frame and one frame's time is taken off each time, so
            // the countdown's length does not grow with the number of buttons. With countdownTime
            // 2 and 1.5 left, the fraction passed is 0.75.
            button->SetCountdown(true, _timeCountdown, _timeCountdown / countdownTime);
            _timeCountdown -= Time::Delta();
            co_await NextFrame();
        }
        // With no buttons the loop above never waits or lowers the time, so without this exit the
        // routine would spin forever.
        if (_listMonsterRaceSwitchButton.empty()) break;
    }
    for (const Ref<MonsterRaceSwitchButton>& button : _listMonsterRaceSwitchButton) button->SetCountdown(false);
}

void MonsterRaceGameplayPanel::OnReviveMonster(int index) {
    Select(index);
    _coCountdown.Stop();
    for (const Ref<MonsterRaceSwitchButton>& button : _listMonsterRaceSwitchButton) button->SetCountdown(false);
}

void MonsterRaceGameplayPanel::OnButtonClick_Home() {
    MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get();
    if (!scene) return;
    // The race is paused before the fade starts, and InitAsync then sets the same scene up again
    // instead of unloading it.
    scene->PauseGame();
    AudioManager::Instance()->PlaySoundBtnClick();
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade([scene] { return scene->InitAsync(); });
}

}  // namespace vx
