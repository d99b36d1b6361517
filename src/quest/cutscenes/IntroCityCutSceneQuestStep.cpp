/*
 * Plays a timeline over the main map with the home screen hidden and the music rising. StartQuest
 * sets all this going and returns; from then on the timeline drives the step, until its last
 * signal reaches OnEvent_CompleteCutscene, which asks for the next stage. The home screen comes
 * back in AfterCompleteQuestStep or, at the latest, in OnDestroy.
 */
#include "quest/cutscenes/IntroCityCutSceneQuestStep.h"

#include <algorithm>

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayer.h"
#include "map/controllers/WorldMapController.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float MUSIC_RISE_SECONDS = 1;

/// The scene is watched without the home screen over it; its touches stay blocked meanwhile.
void CoverHud(bool covered) {
    if (Ref<GuiManager> gui = GuiManager::Instance()) covered ? gui->HideGUI() : gui->ShowGUI();
}

}  // namespace

VX_REGISTER(IntroCityCutSceneQuestStep);

void IntroCityCutSceneQuestStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Require("playableDirector", playableDirector);
    f.Operation("OnEvent_StartCutscene", this, &IntroCityCutSceneQuestStep::OnEvent_StartCutscene);
    f.Operation("OnEvent_CompleteCutscene", this, &IntroCityCutSceneQuestStep::OnEvent_CompleteCutscene);
}

void IntroCityCutSceneQuestStep::Validate() const {
    BaseQuestStep::Validate();
    ExpectTouchBlocker("the flight");
    ExpectOutdoors("a flight over the town");
    const Timeline* timeline = playableDirector->timeline.Get();
    Expect(timeline != nullptr, "the flight needs its timeline");
    // A signal after the one that ends the step would fire on the next step, or not at all.
    const auto last = std::ranges::max_element(timeline->signals, {}, &Timeline::Signal::at);
    // The comparison with end comes first, because a timeline without signals leaves nothing to
    // read. Of signals at 2, 9 and 9, max_element gives the first 9, so that one must make the
    // call.
    Expect(last != timeline->signals.end() && last->call.Calls("OnEvent_CompleteCutscene"),
           "the flight's timeline must end with a signal that calls OnEvent_CompleteCutscene");
}

void IntroCityCutSceneQuestStep::Init(std::shared_ptr<QuestDataRuntime> questDataRuntime,
                                      Template<BaseQuestStep> questAsset) {
    BaseQuestStep::Init(std::move(questDataRuntime), std::move(questAsset));
}

void IntroCityCutSceneQuestStep::StartQuest() {
    BaseQuestStep::StartQuest();
    if (GameplaySceneManager::CheckIfExist()) GameplaySceneManager::Instance()->worldMapController->ShowMainMap();
    CoverHud(true);
    AudioManager& audio = *AudioManager::Instance();
    // The volume drops to 0 before the tween, so the music rises from silence and not from the
    // level it had.
    audio.SetBGMusicVolumn(0);
    audio.TweeningBGMusicVolumn(1, MUSIC_RISE_SECONDS);
    audio.PlayMainMusicBG(TransformData().currentWorldID);
    playableDirector->Play();
}

void IntroCityCutSceneQuestStep::AfterCompleteQuestStep() {
    BaseQuestStep::AfterCompleteQuestStep();
    CoverHud(false);
}

void IntroCityCutSceneQuestStep::OnDestroy() {
    // A step destroyed before it completes has not been through AfterCompleteQuestStep, so the
    // home screen is shown here too.
    CoverHud(false);
    BaseQuestStep::OnDestroy();
}

void IntroCityCutSceneQuestStep::OnEvent_CompleteCutscene() {
    NextQuestStepProgress(true);
}

}  // namespace vx
