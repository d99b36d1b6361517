/*
 * Runs a timed shot: StartQuest takes the home screen away and arms a timer, and either that timer
 * or the NextStep operation advances the quest. The home screen comes back when the step
 * completes, and OnDestroy asks for it again so that a step torn down early does not leave it
 * hidden.
 */
#include "quest/cutscenes/IntroCutscene3DStep.h"

#include "base/Error.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"

namespace vx {
namespace {

/// The scene is watched without the home screen over it; its touches stay blocked meanwhile.
void CoverHud(bool covered) {
    if (Ref<GuiManager> gui = GuiManager::Instance()) covered ? gui->HideGUI() : gui->ShowGUI();
}

}  // namespace

VX_REGISTER(IntroCutscene3DStep);

void IntroCutscene3DStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Add("timeIntro", timeIntro);
    f.Operation("NextStep", this, &IntroCutscene3DStep::NextStep);
}

void IntroCutscene3DStep::Validate() const {
    BaseQuestStep::Validate();
    ExpectTouchBlocker("a shot");
    Expect(timeIntro >= 0, "a shot cannot last {} seconds", timeIntro);
}

void IntroCutscene3DStep::Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) {
    BaseQuestStep::Init(std::move(questDataRuntime), std::move(questAsset));
}

void IntroCutscene3DStep::StartQuest() {
    BaseQuestStep::StartQuest();
    CoverHud(true);
    Timer::Schedule(
        this, timeIntro, [this] { NextStep(); }, true);
}

void IntroCutscene3DStep::AfterCompleteQuestStep() {
    BaseQuestStep::AfterCompleteQuestStep();
    CoverHud(false);
}

void IntroCutscene3DStep::OnDestroy() {
    CoverHud(false);
    BaseQuestStep::OnDestroy();
}

void IntroCutscene3DStep::NextStep() {
    // The flag is set before the progress call, so a second arrival, even one made from inside
    // that call, returns here and the quest does not advance twice.
    if (_hasMovedOn) return;
    _hasMovedOn = true;
    NextQuestStepProgress(true);
}

}  // namespace vx
