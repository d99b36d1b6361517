#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/BasePanel.h"

namespace vx {

class MonsterRaceProgress;
class MonsterRaceSwitchButton;

/// The in-race panel: a switch button for each of the player's racers, locked together for a while after every
/// switch, the progress bar and the home button.
class MonsterRaceGameplayPanel : public BasePanel {
public:
    float countdownTime = 2;
    Template<MonsterRaceSwitchButton> monsterRaceSwitchPrefab;
    Ref<MonsterRaceProgress> raceProgress;
    Ref<Object> switchMonsterButtonHolder;

    void Describe(Fields& f) override;

    /// Through the race scene's manager; null outside the race.
    static MonsterRaceGameplayPanel* Instance();

    void Init(const std::vector<int>& monsterRaces);
    void OnSwitchMonster(int index);
    void OnReviveMonster(int index);
    void OnButtonClick_Home();
    const std::vector<Ref<MonsterRaceSwitchButton>>& Buttons() const { return _listMonsterRaceSwitchButton; }

private:
    Routine IECountdown();
    void Select(int index);

    float _timeCountdown = 0;
    int _currentSelectedMonster = 0;
    std::vector<Ref<MonsterRaceSwitchButton>> _listMonsterRaceSwitchButton;
    RoutineHandle _coCountdown;
};

}  // namespace vx
