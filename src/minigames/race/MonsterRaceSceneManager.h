#pragma once

#include <vector>

#include "core/template/SceneManager.h"
#include "minigames/race/LevelRaceData.h"
#include "minigames/race/RaceMonsterUnlockData.h"

namespace vx {

class MonsterRaceCameraController;
class MonsterRaceGameplayController;
class MonsterRaceModuleAssetSO;
class MonsterRaceUIController;
struct LevelGameDataRuntime;

/// The race scene, loaded over the overworld: it sets up the track that the player's record points at, runs the
/// race's states across the mechanics, the cameras and the panels, and counts the tracks won.
class MonsterRaceSceneManager : public SceneManager<MonsterRaceSceneManager> {
public:
    static constexpr float MUSIC_FADE_SECONDS = 2;

    Ref<MonsterRaceGameplayController> monsterRaceGameplayController;
    Ref<MonsterRaceCameraController> monsterRaceCameraController;
    Ref<MonsterRaceUIController> monsterRaceUIController;
    /// One for each track from the first; may be shorter than the tracks.
    std::vector<RaceMonsterUnlockData> raceMonsterDatas;

    void Describe(Fields& f) override;

    const MonsterRaceModuleAssetSO* CurrentModuleRaceDataSO() const;
    /// An empty record past the end of `raceMonsterDatas`.
    RaceMonsterUnlockData CurrentRaceMonsterUnlockData() const;
    LevelGameDataRuntime& MonsterRaceDataRuntime() const;
    const LevelRaceData& CurrentLevel() const { return _currentLevelRaceData; }
    bool IsWin() const { return _isWin; }
    static int TrackCount();

    void StartScene() override;
    void EndScene() override;
    void EnableScene() override;
    void DisableScene() override;

    void StartGame();
    void WinGame();
    void LoseGame();
    void PauseGame();
    void ReviveGame();
    void OutroGame();
    /// The next track after a win, the same one after a loss, or back to the overworld when every track is done.
    void RestartRace();

protected:
    Routine IEInitAsync(AsyncHandle customOps) override;

private:
    void PlayMusic();
    bool SetUp();

    LevelRaceData _currentLevelRaceData;
    bool _isWin = false;
    bool _isTicking = false;
};

}  // namespace vx
