/*
 * Runs the opening of the game, from the character screen to the first sight of the world.
 * StartCustomize shows either the creation screen or, for a player with older data, the continue
 * screen. Each screen's completion fills in the user data and then moves the step on. Since this
 * is the last stage, the step then completes, and TaskAfterCompleteQuestStep loads and shows the
 * map that StartCustomize had hidden.
 */
#include "quest/steps/IntroCreateCharacterQuestStep.h"

#include "base/Error.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "map/controllers/WorldMapController.h"
#include "shop/analytics/Events.h"
#include "world/creation/ContinueScreen.h"
#include "world/creation/CustomizeScreen.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float MUSIC_FADE_SECONDS = 1;

}  // namespace

VX_REGISTER(IntroCreateCharacterQuestStep);

void IntroCreateCharacterQuestStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Require("mCamera", mCamera);
    f.Require("customizeScreen", customizeScreen);
    f.Require("continueScreen", continueScreen);
    f.Operation("StartCustomize", this, &IntroCreateCharacterQuestStep::StartCustomize);
}

void IntroCreateCharacterQuestStep::Validate() const {
    BaseQuestStep::Validate();
    // There is no map before the character exists, so nothing may wait for one.
    for (const QuestStepComponent& stage : progressComponents) {
        Expect(stage.customComponents.empty() && stage.worldComponents.empty(),
               "before the character exists a stage can show nothing on a map");
    }
    // Completing the creation brings the world up; a stage after it would wait there without a step of its own.
    const int creation = StageStarting("StartCustomize");
    Expect(creation >= 0, "a stage must start the creation with StartCustomize");
    // Stages count from 0, so in a step of three the creation must be stage 2.
    Expect(creation == TotalQuestProgress() - 1, "the creation must be the step's last stage");
}

void IntroCreateCharacterQuestStep::StartCustomize() {
    mCamera->SetActive(true);
    // The choice is kept in a field because AfterCompleteQuestStep needs it again for the
    // clean-up.
    _isCustomizeScreen = !UserData().HasOldInit();
    if (_isCustomizeScreen) {
        customizeScreen->Init(Guard([this] { OnStartCustomizeCharacter(); }),
                              Guard([this] { OnCompleteCustomizeCharacter(); }));
    } else {
        continueScreen->Init(Guard([this] { OnStartContinueGame(); }), Guard([this] { OnCompleteContinueGame(); }));
    }
    // Both screens are set each time, so exactly one is active whatever state they were left in.
    customizeScreen->SetActive(_isCustomizeScreen);
    continueScreen->SetActive(!_isCustomizeScreen);

    // The volume drops to 0 first, so that the music fades in from silence over one second instead
    // of starting at full.
    AudioManager::Instance()->SetBGMusicVolumn(0);
    AudioManager::Instance()->TweeningBGMusicVolumn(1, MUSIC_FADE_SECONDS);
    AudioManager::Instance()->PlayMainMusicBG(TransformData().currentWorldID);
    GameplaySceneManager::Instance()->worldMapController->HideAllMap();
}

void IntroCreateCharacterQuestStep::OnStartCustomizeCharacter() {
    LogEvent("Checkpoint_Start_1");
}

// Logs the same checkpoint as a new character does, so the event alone does not tell the two paths
// apart.
void IntroCreateCharacterQuestStep::OnStartContinueGame() {
    LogEvent("Checkpoint_Start_1");
}

void IntroCreateCharacterQuestStep::OnCompleteCustomizeCharacter() {
    CustomizeScreen& choices = *customizeScreen;
    // The screen finishes its own work before its choices are read below.
    choices.CompleteCustomize();
    mCamera->SetActive(false);
    const bool isMale = choices.currentGender == Gender::Male;
    UserDataRuntime& user = UserData();
    user.hasInit = true;
    user.AddMonster(choices.currentMonster, 0, true);
    user.userName = choices.currentName;
    user.currentColorID = choices.currentColor;
    // The chosen skin becomes both the worn and the default one, and the next line puts it in the
    // bag as equipment as well.
    user.currentSkinID = user.defaultSkinID = choices.currentSkin;
    BagData().AddEquipment(choices.currentSkin);
    // The follower is named by its unique ID, not its species, and that ID exists only once
    // AddMonster has run; front() also needs a list that is not empty.
    user.currentMonsterFollow = user.unlockedMonsters.front()->uniqueID;
    DataRuntimeManager::Instance()->SetPlayerGender(isMale);
    DataRuntimeManager::Instance()->SetPlayerFirstMonster(choices.currentMonster);
    // All user data is written by now. Moving on ends the step and brings up the world, which must
    // find the new character complete.
    NextQuestStepProgress(true);
    LogEvent("Checkpoint_End_1", {{"Gender", isMale ? "Male" : "Female"},
                                  {"Skin", std::to_string(choices.currentSkin)},
                                  {"Name", choices.currentName},
                                  {"Monster", std::to_string(choices.currentMonster)}});
}

// A returning player keeps the saved name, skin and gender. Only the first creature is added
// again, and the follower is taken from the end of the list, after that addition.
void IntroCreateCharacterQuestStep::OnCompleteContinueGame() {
    mCamera->SetActive(false);
    UserDataRuntime& user = UserData();
    user.hasInit = true;
    user.AddMonster(user.firstMonsterFollow, 0, false);
    user.currentMonsterFollow = user.unlockedMonsters.back()->uniqueID;
    NextQuestStepProgress(true);
}

void IntroCreateCharacterQuestStep::AfterCompleteQuestStep() {
    BaseQuestStep::AfterCompleteQuestStep();
    // The preview player and creature belong to the creation screen, so the continue path has
    // nothing to despawn.
    if (!_isCustomizeScreen) return;
    customizeScreen->customizeView->DespawnPlayer();
    customizeScreen->customizeView->DespawnMonster();
}

Routine IntroCreateCharacterQuestStep::TaskAfterCompleteQuestStep() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    // The first world, outdoors, whatever an older save named.
    const bool hasPlayer = static_cast<bool>(scene->player);
    if (!hasPlayer) TransformData() = {};
    // The map is shown only after this wait, so the player does not see it half loaded.
    co_await scene->worldMapController->InitMainMap(0, TransformDataRuntime::OUTDOORS, TransformDataRuntime::OUTDOORS);
    Log::Catch("entering the world", [&] {
        scene->worldMapController->ShowMainMap();
        // A save made during the closing fade starts with the player already there.
        if (!hasPlayer) scene->CompleteCreateCharacter();
    });
}

}  // namespace vx
