#include "quest/cutscenes/CutScene3DStep.h"

#include "base/Error.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

void SetPlayerSpeed(float factor) {
    if (!GameplaySceneManager::CheckIfExist()) return;
    if (PlayerController* player = GameplaySceneManager::Instance()->player.Get()) player->SetBonusSpeed(factor);
}

/// The scene is watched without the home screen over it; its touches stay blocked meanwhile.
void CoverHud(bool covered) {
    if (Ref<GuiManager> gui = GuiManager::Instance()) covered ? gui->HideGUI() : gui->ShowGUI();
}

}  // namespace

VX_REGISTER(CutScene3DStep);

void CutScene3DStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Add("timeIntro", timeIntro);
    f.Operation("NextStep", this, &CutScene3DStep::NextStep);
}

void CutScene3DStep::Validate() const {
    BaseQuestStep::Validate();
    Expect(timeIntro > 0, "a scene needs its length in timeIntro, or it ends as it starts");
}

void CutScene3DStep::Init(std::shared_ptr<QuestDataRuntime> questDataRuntime, Template<BaseQuestStep> questAsset) {
    SetPlayerSpeed(0);
    BaseQuestStep::Init(std::move(questDataRuntime), std::move(questAsset));
}

void CutScene3DStep::StartQuest() {
    // At a scene start the player's state resumes between Init and here, which lets the player walk again.
    SetPlayerSpeed(0);
    BaseQuestStep::StartQuest();
    CoverHud(true);
    Timer::Schedule(
        this, timeIntro, [this] { Finish(); }, true);
}

void CutScene3DStep::NextStep() {
    Finish();
}

void CutScene3DStep::Finish() {
    SetPlayerSpeed(1);
    SetQuestStepProgress(TotalQuestProgress(), true);
}

void CutScene3DStep::AfterCompleteQuestStep() {
    BaseQuestStep::AfterCompleteQuestStep();
    // Also when a stage's own event ended the step, before the timer or NextStep could.
    SetPlayerSpeed(1);
    CoverHud(false);
}

void CutScene3DStep::OnDestroy() {
    // A step that goes without completing, as when the story is moved on by hand, must not leave the player frozen.
    SetPlayerSpeed(1);
    CoverHud(false);
    BaseQuestStep::OnDestroy();
}

}  // namespace vx
