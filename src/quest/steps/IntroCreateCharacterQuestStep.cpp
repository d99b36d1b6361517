#include "quest/steps/IntroCreateCharacterQuestStep.h"

#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/fields/Fields.h"
#include "map/controllers/WorldMapController.h"
#include "shop/analytics/Events.h"
#include "world/creation/ContinueScreen.h"
#include "world/creation/CustomizeScreen.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float MUSIC_FADE_SECONDS = 1;

void ReportStart() {
    LogEvent("Checkpoint_Start_1");
}

}  // namespace

VX_REGISTER(IntroCreateCharacterQuestStep);

void IntroCreateCharacterQuestStep::Describe(Fields& f) {
    f.Require("mCamera", mCamera);
    f.Require("customizeScreen", customizeScreen);
    f.Require("continueScreen", continueScreen);
    f.Operation("StartCustomize", this, &IntroCreateCharacterQuestStep::StartCustomize);
}

void IntroCreateCharacterQuestStep::StartCustomize() {
    mCamera->SetActive(true);
    const bool isNew = !UserData().HasOldInit();
    if (isNew) {
        customizeScreen->Init(ReportStart, Guard([this] { OnCompleteCustomizeCharacter(); }));
    } else {
        continueScreen->Init(ReportStart, Guard([this] { OnCompleteContinueGame(); }));
    }
    customizeScreen->SetActive(isNew);
    continueScreen->SetActive(!isNew);

    AudioManager::Instance()->SetBGMusicVolumn(0);
    AudioManager::Instance()->TweeningBGMusicVolumn(1, MUSIC_FADE_SECONDS);
    AudioManager::Instance()->PlayMainMusicBG(TransformData().currentWorldID);
    GameplaySceneManager::Instance()->worldMapController->HideAllMap();
}

void IntroCreateCharacterQuestStep::OnCompleteCustomizeCharacter() {
    CustomizeScreen& choices = *customizeScreen;
    choices.CompleteCustomize();
    const bool isMale = choices.currentGender == Gender::Male;
    UserDataRuntime& user = UserData();
    user.hasInit = true;
    user.AddMonster(choices.currentMonster, 0, true);
    user.userName = choices.currentName;
    user.currentColorID = choices.currentColor;
    user.currentSkinID = user.defaultSkinID = choices.currentSkin;
    BagData().AddEquipment(choices.currentSkin);
    user.currentMonsterFollow = user.unlockedMonsters.front()->uniqueID;
    DataRuntimeManager::Instance()->SetPlayerGender(isMale);
    DataRuntimeManager::Instance()->SetPlayerFirstMonster(choices.currentMonster);
    CompleteQuestStep();
    LogEvent("Checkpoint_End_1", {{"Gender", isMale ? "Male" : "Female"},
                                  {"Skin", std::to_string(choices.currentSkin)},
                                  {"Name", choices.currentName},
                                  {"Monster", std::to_string(choices.currentMonster)}});
}

void IntroCreateCharacterQuestStep::OnCompleteContinueGame() {
    UserDataRuntime& user = UserData();
    user.hasInit = true;
    user.AddMonster(user.firstMonsterFollow, 0, false);
    user.currentMonsterFollow = user.unlockedMonsters.back()->uniqueID;
    CompleteQuestStep();
}

void IntroCreateCharacterQuestStep::CompleteQuestStep() {
    mCamera->SetActive(false);
    SingletonSceneManager::Instance()->DoCustomAsyncOperationFade([this] {
        customizeScreen->customizeView->DespawnPlayer();
        customizeScreen->customizeView->DespawnMonster();
        const AsyncHandle handle = MakeAsyncHandle();
        StartTask(TaskAfterCompleteQuestStep(handle));
        return handle;
    });
}

Routine IntroCreateCharacterQuestStep::TaskAfterCompleteQuestStep(AsyncHandle handle) {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    TransformData() = {};
    co_await scene->worldMapController->InitMainMap(0, TransformDataRuntime::OUTDOORS, TransformDataRuntime::OUTDOORS);
    Log::Catch("entering the world", [&] {
        scene->worldMapController->ShowMainMap();
        scene->CompleteCreateCharacter();
    });
    GetObject().Destroy();
    handle->SetIsDone(true);
}

}  // namespace vx
