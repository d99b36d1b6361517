/*
 * Loads the saved track into the race's controllers and passes each change of state on to them.
 * SetUp reads the level from the save, parses its data and initialises mechanics, cameras and
 * panels; StartGame, WinGame, LoseGame, ReviveGame and OutroGame then call the same three
 * controllers in that order, along with music, sounds or analytics. WinGame raises the saved
 * level, and RestartRace compares it with the number of tracks to leave the scene or run set-up
 * again. OutroGame depends on the result that WinGame or LoseGame stored last.
 */
#include "minigames/race/MonsterRaceSceneManager.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/fields/Fields.h"
#include "minigames/hub/MinigamePanel.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonsterRaceCameraController.h"
#include "minigames/race/MonsterRaceGameplayController.h"
#include "minigames/race/MonsterRaceIntroPanel.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"
#include "progression/achievements/AchievementHandler.h"
#include "shop/analytics/FirebaseManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(MonsterRaceSceneManager);

namespace {

constexpr float SCENE_MUSIC_SECONDS = 1;
constexpr float SCENE_MUSIC_VOLUME = 0.5f;

void FadeMusic(float volume, float seconds) {
    AudioManager::Instance()->TweeningBGMusicVolumn(volume, seconds);
}

}  // namespace

void MonsterRaceSceneManager::Describe(Fields& f) {
    f.Require("monsterRaceGameplayController", monsterRaceGameplayController);
    f.Require("monsterRaceCameraController", monsterRaceCameraController);
    f.Require("monsterRaceUIController", monsterRaceUIController);
    f.Add("raceMonsterDatas", raceMonsterDatas);
}

int MonsterRaceSceneManager::TrackCount() {
    const auto& levels = AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO;
    return levels ? static_cast<int>(levels->levelAssets.size()) : 0;
}

LevelGameDataRuntime& MonsterRaceSceneManager::MonsterRaceDataRuntime() const {
    return MinigameData().monsterRaceDataRuntime;
}

// Depends on the track read by SetUp; null when the registry has no module for its map type, so
// callers must check.
const MonsterRaceModuleAssetSO* MonsterRaceSceneManager::CurrentModuleRaceDataSO() const {
    const MonsterRaceAssetSO& registry = *AssetsSO::Instance()->monsterRaceAssetSO;
    const auto it = registry.moduleRaceDictionary.find(_currentLevelRaceData.mapRaceType);
    return it == registry.moduleRaceDictionary.end() ? nullptr : it->second.Get();
}

// Follows the saved level, so after a win it already answers for the next track; the panels
// therefore use the copy they were given at set-up. With three records, level 3 gives an empty
// one.
RaceMonsterUnlockData MonsterRaceSceneManager::CurrentRaceMonsterUnlockData() const {
    const int level = MonsterRaceDataRuntime().level;
    return level >= 0 && level < std::ssize(raceMonsterDatas) ? raceMonsterDatas[level] : RaceMonsterUnlockData{};
}

bool MonsterRaceSceneManager::SetUp() {
    return Log::Catch("race set-up", [this] {
        const int level = MonsterRaceDataRuntime().level;
        const auto& levels = AssetsSO::Instance()->textAssetsSO->monsterRaceLevelAssetsSO->levelAssets;
        // Must come before the indexing below. With 30 tracks, 0 to 29 pass and 30, the count
        // after the last win, does not.
        Expect(level >= 0 && level < std::ssize(levels), "no race track {}", level);
        _currentLevelRaceData = At(levels[level].Id(), [&] { return LevelRaceData::Read(levels[level]->bytes); });
        monsterRaceGameplayController->Init(*AssetsSO::Instance()->monsterRaceAssetSO, _currentLevelRaceData);
        monsterRaceCameraController->Init();
        monsterRaceUIController->Init(level, _currentLevelRaceData.monsterRaces, level < std::ssize(raceMonsterDatas),
                                      CurrentRaceMonsterUnlockData());
        MinigamePanel& plays = *monsterRaceUIController->monsterRaceIntroPanel->minigamePanel;
        plays.Init(MonsterRaceDataRuntime().participate);
        // Set-up runs again for each race in the same scene; the flag lets AddEvent happen once,
        // until EndScene clears it and removes the event.
        if (!std::exchange(_isTicking, true)) plays.AddEvent();
        if (auto gameplay = GameplaySceneManager::Instance()) gameplay->worldSpeed = 1;
    });
}

// A track that cannot be set up is an authoring fault: it is logged, the fade is let go, and the player goes back.
Routine MonsterRaceSceneManager::IEInitAsync(AsyncHandle customOps) {
    if (!SetUp()) {
        customOps->Complete();
        SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RaceOutcome::Return);
        co_return;
    }
    co_await SceneManagerBase::IEInitAsync(customOps);
}

void MonsterRaceSceneManager::PlayMusic() {
    AudioManager::Instance()->PlayMinigameMusicBG();
    // Starts from silence, so the music rises to half volume whatever level was left behind.
    AudioManager::Instance()->SetBGMusicVolumn(0);
    FadeMusic(SCENE_MUSIC_VOLUME, SCENE_MUSIC_SECONDS);
}

void MonsterRaceSceneManager::StartScene() {
    SceneManagerBase::StartScene();
    PlayMusic();
}

void MonsterRaceSceneManager::EnableScene() {
    SceneManagerBase::EnableScene();
    PlayMusic();
}

void MonsterRaceSceneManager::EndScene() {
    SceneManagerBase::EndScene();
    // The exchange pairs this removal with one earlier AddEvent, so ending twice, or ending after
    // a set-up that failed before it, removes nothing.
    if (std::exchange(_isTicking, false)) monsterRaceUIController->monsterRaceIntroPanel->minigamePanel->RemoveEvent();
    FadeMusic(0, SCENE_MUSIC_SECONDS);
}

void MonsterRaceSceneManager::DisableScene() {
    SceneManagerBase::DisableScene();
    FadeMusic(0, SCENE_MUSIC_SECONDS);
}

// Also resumes a race: the revive panel calls it when its count ends, so these steps run again
// after a revive.
void MonsterRaceSceneManager::StartGame() {
    FadeMusic(1, MUSIC_FADE_SECONDS);
    monsterRaceGameplayController->StartGame();
    monsterRaceCameraController->StartGame();
    monsterRaceUIController->StartGame();
    FirebaseManager::Instance()->Event_MonsterRaceStart(MonsterRaceDataRuntime().level);
}

void MonsterRaceSceneManager::WinGame() {
    FadeMusic(0.25f, MUSIC_FADE_SECONDS);
    AudioManager::Instance()->PlayPositiveAudio();
    // A reference into the save, raised before the panels hear of the win, because the outro panel
    // reads it for the reward. Winning track index 4 makes it 5, which pays diamonds.
    int& level = MonsterRaceDataRuntime().level;
    ++level;
    monsterRaceGameplayController->WinGame();
    monsterRaceCameraController->WinGame();
    monsterRaceUIController->WinGame();
    _isWin = true;
    AchievementHandler::OnPerformAchievementQuest(AchievementType::WinMonsterRace, 1);
    FirebaseManager::Instance()->Event_MonsterRaceWin(level);
}

// The saved level stays as it is, so a restart brings up the same track.
void MonsterRaceSceneManager::LoseGame() {
    FadeMusic(0.25f, MUSIC_FADE_SECONDS);
    monsterRaceGameplayController->LoseGame();
    monsterRaceCameraController->LoseGame();
    monsterRaceUIController->LoseGame();
    _isWin = false;
    FirebaseManager::Instance()->Event_MonsterRaceLose(MonsterRaceDataRuntime().level);
}

void MonsterRaceSceneManager::PauseGame() {
    FadeMusic(0.5f, MUSIC_FADE_SECONDS);
    // Only the mechanics are told; cameras and panels get no call.
    monsterRaceGameplayController->PauseGame();
}

void MonsterRaceSceneManager::ReviveGame() {
    FadeMusic(0.5f, MUSIC_FADE_SECONDS);
    // The mechanics revive first, and the racer index passed to the panels is read after that
    // call. The race itself runs again later, through StartGame.
    monsterRaceGameplayController->ReviveGame();
    monsterRaceCameraController->ReviveGame();
    monsterRaceUIController->RevieGame(monsterRaceGameplayController->monsterRaceController->CurrentPlayerMonsterIndex);
    FirebaseManager::Instance()->Event_MonsterRaceRevive(MonsterRaceDataRuntime().level);
}

void MonsterRaceSceneManager::OutroGame() {
    FadeMusic(0.25f, MUSIC_FADE_SECONDS);
    if (_isWin) {
        AudioManager::Instance()->PlaySoundWinMinigame();
    } else {
        AudioManager::Instance()->PlaySoundLoseMinigame();
    }
    monsterRaceGameplayController->OutroGame();
    monsterRaceCameraController->OutroGame();
    monsterRaceUIController->OutroGame();
}

void MonsterRaceSceneManager::RestartRace() {
    // The level counts wins, so with 30 tracks the value 30 means all are done. A lower one goes
    // through set-up again behind a fade, and StartScene then brings the music back.
    if (MonsterRaceDataRuntime().level >= TrackCount()) {
        SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RaceOutcome::Complete);
        return;
    }
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade([this] { return InitAsync(); },
                                                                  Guard([this] { StartScene(); }));
}

}  // namespace vx
