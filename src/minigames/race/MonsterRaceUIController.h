/*
 * Declares one reference per race panel, one method per stage of the race, and a fade that takes a
 * callback as its continuation. The panels are only forward declared, since a Ref to each is
 * enough here.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/race/RaceMonsterUnlockData.h"

namespace vx {

class Image;
class MonsterRaceGameplayPanel;
class MonsterRaceIntroPanel;
class MonsterRaceLosePanel;
class MonsterRaceOutroPanel;
class MonsterRaceRevivePanel;
class MonsterRaceWinPanel;

/// Switches the race's panels as the race goes, and fades the screen out before the next track.
class MonsterRaceUIController : public Component {
public:
    // Length in seconds meant for the screen fade.
    static constexpr float FADE_SECONDS = 0.75f;

    Ref<MonsterRaceIntroPanel> monsterRaceIntroPanel;
    Ref<MonsterRaceGameplayPanel> monsterRaceGameplayPanel;
    Ref<MonsterRaceWinPanel> monsterRaceWinPanel;
    Ref<MonsterRaceLosePanel> monsterRaceLosePanel;
    Ref<MonsterRaceRevivePanel> monsterRaceRevivePanel;
    Ref<MonsterRaceOutroPanel> monsterRaceOutroPanel;
    Ref<Image> fadeImage;

    void Describe(Fields& f) override;

    void Init(int level, const std::vector<int>& monsterRaces, bool hasUnlock,
              const RaceMonsterUnlockData& raceMonsterData);
    void StartGame();
    void WinGame();
    void LoseGame();
    void RevieGame(int monsterIndex);
    void OutroGame();
    void DoFadeIn(Action onComplete);

private:
    // Held by value, which is why its header is included in full; a reference would tie this
    // component to the lifetime of Init's argument.
    RaceMonsterUnlockData _currentRaceMonsterData;
    bool _hasUnlock = false;
};

}  // namespace vx
