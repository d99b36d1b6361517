/*
 * Runs the opening fight as two stages: the end of the camera shot completes the first and the
 * player's win the second, each through NextQuestStepProgress. The shot's two operations work as a
 * pair around the interface, which is hidden at the start and brought back at the end.
 */
#include "quest/steps/IntroNPCFightQuestStep.h"

#include "engine/fields/Fields.h"
#include "shop/analytics/FirebaseManager.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr int INTRO_FIGHT_CHECKPOINT = 6;

void ShowInterface(bool shown) {
    GameplaySceneManager::Instance()->guiManager->SetActive(shown);
}

}  // namespace

VX_REGISTER(IntroNPCFightQuestStep);

void IntroNPCFightQuestStep::Describe(Fields& f) {
    BaseQuestStep::Describe(f);
    f.Operation("OnStartCamera", this, &IntroNPCFightQuestStep::OnStartCamera);
    f.Operation("OnCompleteCamera", this, &IntroNPCFightQuestStep::OnCompleteCamera);
    f.Operation("OnCompleteFight", this, &IntroNPCFightQuestStep::OnCompleteFight);
}

void IntroNPCFightQuestStep::Init(std::shared_ptr<QuestDataRuntime> questDataRuntime,
                                  Template<BaseQuestStep> questAsset) {
    // Both arguments are moved into the base, so nothing after this call may read them.
    BaseQuestStep::Init(std::move(questDataRuntime), std::move(questAsset));
    // Sent once ever: a restart during the fight reports nothing.
    FirebaseManager::Instance()->Event_OpenGame(INTRO_FIGHT_CHECKPOINT);
}

void IntroNPCFightQuestStep::OnStartCamera() {
    ShowInterface(false);
}

void IntroNPCFightQuestStep::OnCompleteCamera() {
    // Undoes what OnStartCamera did, before the stage moves on, so that the next stage starts with
    // the interface shown.
    ShowInterface(true);
    NextQuestStepProgress(true);
}

void IntroNPCFightQuestStep::OnCompleteFight() {
    NextQuestStepProgress(true);
}

}  // namespace vx
