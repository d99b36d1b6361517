/*
 * Runs the overworld scene from loading to the update of each frame. IEInitAsync corrects the
 * saved place, starts the GUI, builds and shows the saved map, spawns the bodies and then loads
 * the quests, in that order. StartScene and EnableScene resume the music and the player's state
 * through ResumeWorld, and DisableScene puts the state back to None. While hasInit is false there
 * is no character yet, so maps, bodies and state changes are skipped.
 */
#include "world/scene/GameplaySceneManager.h"

#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleComponent.h"
#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "map/controllers/WorldMapController.h"
#include "map/format/WorldTextAssetsSO.h"
#include "quest/driver/QuestHandler.h"
#include "shop/offers/UserOfferPopupGroup.h"
#include "ui/WorldCover.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/cameras/CameraController.h"
#include "world/creation/CharacterView.h"
#include "world/scene/IState.h"

namespace vx {

namespace {

constexpr float MUSIC_FADE_SECONDS = 1;

/// A save that names a map the game lacks would leave the player in the void at every start.
void LeaveUnknownPlace(TransformDataRuntime& saved) {
    const WorldTextAssetsSO& maps = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
    if (!maps.HasWorld(saved.currentWorldID)) {
        // The whole record is reset, as its positions belong to the unknown map too.
        saved = {};
    } else if (!maps.HasFloor(saved.currentIndoorID, saved.currentIndoorLayer)) {
        // Only the indoor ids go. IsInHouse then returns false, and SpawnCharacter uses the
        // worldPos that was kept.
        saved.currentIndoorID = saved.currentIndoorLayer = TransformDataRuntime::OUTDOORS;
    }
}

// Starts from silence, so the rise is a full fade-in whatever volume the fade of DisableScene had
// reached.
void RaiseMusic() {
    AudioManager::Instance()->SetBGMusicVolumn(0);
    AudioManager::Instance()->TweeningBGMusicVolumn(1, MUSIC_FADE_SECONDS);
}

}  // namespace

VX_REGISTER(GameplaySceneManager);

void GameplaySceneManager::Describe(Fields& f) {
    f.Require("cameraController", cameraController);
    f.Require("characterView", characterView);
    f.Require("worldMapController", worldMapController);
    f.Require("guiManager", guiManager);
    f.Require("trackingPoint", trackingPoint);
    f.Add("newBattle", newBattle);
    // The battle state is no component of its own; the scene sets its arena and catch rows here.
    f.Add("battleController", battleState->battleController);
    f.Add("monsterCatchRateConfig", battleState->monsterCatchRateConfig);
}

Routine GameplaySceneManager::IEInitAsync(AsyncHandle customOps) {
    // Set directly and not through ChangeState, so no state gets an OnEnd or OnBegin during
    // loading.
    state = GameState::None;
    canBattle = true;
    targetNextWorldIndex = targetRoomIndex = NO_TARGET;
    // Must come before InitGame and ShowSavedMap, which look up the saved ids.
    LeaveUnknownPlace(TransformData());
    co_await InitGUIAsync();
    if (UserData().hasInit) {
        co_await InitGame();
        co_await ShowSavedMap();
        SpawnCharacter();
    }
    co_await InitQuestAsync();
    WorldCover::SetMarkersShown(true);
    co_await SceneManagerBase::IEInitAsync(customOps);
}

AsyncHandle GameplaySceneManager::InitGUIAsync() {
    return guiManager->InitAsync();
}

AsyncHandle GameplaySceneManager::InitGame() {
    const TransformDataRuntime& saved = TransformData();
    return worldMapController->InitSync(saved.currentWorldID, saved.currentIndoorID, saved.currentIndoorLayer);
}

Routine GameplaySceneManager::ShowSavedMap() {
    // The indoor floor is awaited because SpawnCharacter may read its exit straight afterwards.
    if (!IsInHouse()) co_return worldMapController->ShowMainMap();
    co_await worldMapController->ShowIndoorMap(TransformData().currentIndoorID, TransformData().currentIndoorLayer);
}

AsyncHandle GameplaySceneManager::InitQuestAsync() {
    return QuestHandler::InitAsync();
}

void GameplaySceneManager::StartScene() {
    ResumeWorld();
    QuestHandler::StartQuests();
    guiManager->userOfferPopupGroups->ShowOpenOffer(UserOfferData().userClassify());
    RaiseMusic();
}

void GameplaySceneManager::EnableScene() {
    SceneManagerBase::EnableScene();
    ResumeWorld();
    RaiseMusic();
}

void GameplaySceneManager::DisableScene() {
    SceneManagerBase::DisableScene();
    // None ends the running state but leaves isSurfing as it was, so ResumeState can later return
    // to surfing or walking.
    if (UserData().hasInit) NoneState();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, MUSIC_FADE_SECONDS);
}

void GameplaySceneManager::ResumeWorld() {
    if (!UserData().hasInit) return;
    AudioManager::Instance()->PlayMainMusicBG(TransformData().currentWorldID);
    ResumeState();
}

bool GameplaySceneManager::IsInHouse() {
    return TransformData().currentIndoorID != TransformDataRuntime::OUTDOORS;
}

int GameplaySceneManager::CacheIndoorWorldIndex() const {
    return worldMapController->currentWorldIndex;
}

int GameplaySceneManager::CacheIndoorIndoorIndex() const {
    return worldMapController->currentRoomIndex;
}

int GameplaySceneManager::CacheIndoorIndoorLayer() const {
    return worldMapController->currentRoomLayer;
}

bool GameplaySceneManager::HasInput() const {
    return guiManager->homeScreen->HasInput();
}

void GameplaySceneManager::OnUpdate() {
    // Until the scene is initialised, no state is updated and neither countdown runs.
    if (!_hasInitScene) return;
    CurrentState().OnUpdate();
    if (state == GameState::BasicMovement || state == GameState::Surfing) {
        UpdateTrackingPoint();
        CountDownToPositionSave();
    }
    CountDownAdsButton();
}

void GameplaySceneManager::CountDownToPositionSave() {
    _timeSavePosition = std::max(_timeSavePosition - Time::Delta(), 0.0f);
    // The timer waits at zero while NoBattle holds. If canBattle is false for 5 seconds, the save
    // due after 3 happens on the first update that allows it, and the next wait of 3 seconds
    // starts there.
    if (_timeSavePosition > 0 || NoBattle()) return;
    _timeSavePosition = SAVE_POSITION_SECONDS;
    SaveTFDataRuntime();
}

void GameplaySceneManager::CountDownAdsButton() {
    // The clamp ends on exactly 0, which the equality test in ShowBtnAds relies on.
    timeShowBtnAds = std::max(timeShowBtnAds - Time::Delta(), 0.0f);
    if (ShowBtnAds()) return DataEvents().showAdsBtnCallback.Raise();
    // The cast drops the fraction: 12.9 seconds are reported as 12.
    DataEvents().updateAdsTimeRemain.Raise(static_cast<int>(timeShowBtnAds));
}

}  // namespace vx
