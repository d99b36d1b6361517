/*
 * Runs the apple hunt and then the first upgrade. InitCustom makes a saved flag for each apple,
 * the container's food reads and sets them through IsAppleTaken and OnAppleTaken, and
 * OnFoodChanged ends the stage when none is clear. The upgrade is a chain of screen callbacks in
 * which the click saves the stage and closing the screen shows the next.
 */
#include "quest/steps/Quest1CollectAppleStep.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "progression/upgrade/UpgradeScreen.h"
#include "quest/steps/FoodContainerQuest.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"
#include "world/objects/Food.h"

namespace vx {

VX_REGISTER(Quest1CollectAppleStep);

void Quest1CollectAppleStep::Describe(Fields& f) {
    GuideArrowStep::Describe(f);
    f.Require("appleContainer", appleContainer);
    f.Operation("InitCustom", this, &Quest1CollectAppleStep::InitCustom);
    f.Operation("OnFoodChanged", this, &Quest1CollectAppleStep::OnFoodChanged);
    f.Operation("StartTutUpgrade", this, &Quest1CollectAppleStep::StartTutUpgrade);
}

void Quest1CollectAppleStep::Validate() const {
    GuideArrowStep::Validate();
    Expect(customInits.Calls("InitCustom"), "bind InitCustom to customInits, or the apples are never readied");
    // With no apples there would be no flag to set and nothing for the player to collect.
    Expect(!appleContainer->foods.empty(), "the apple container needs its apples");
    // Step and container refer to each other, and a container naming another step would not work
    // with this step's flags.
    Expect(appleContainer->quest1CollectAppleStep.Get() == this, "the apple container must name this step");
    // Searches each entry of each group in each stage, since the container may be listed in more
    // than one of them.
    for (const QuestStepComponent& stage : progressComponents) {
        for (const QuestStepCustomComponent& group : stage.customComponents) {
            for (const QuestStepGameObjectCustom& entry : group.gameObjectCustomComponents) {
                // The culling would show apples that are already taken.
                Expect(entry.gameObject != appleContainer || !entry.isCulling,
                       "the apple container needs isCulling false");
            }
        }
    }
}

int Quest1CollectAppleStep::AppleCount() const {
    // The container's list is the one source for the count, so adding an apple there also adds a
    // flag to be set.
    return static_cast<int>(appleContainer->foods.size());
}

void Quest1CollectAppleStep::InitCustom() {
    // The flags come first because IsAppleTaken reads them, and the container is readied from what
    // is taken.
    PrepareFlags(AppleCount());
    appleContainer->InitCustom();
}

void Quest1CollectAppleStep::OnFoodChanged() {
    // Runs on each change: with flags 1, 1, 0 the stage stays, and the last apple lets it move on.
    // An apple's flag must be set before this is called.
    if (AllFlagsSet(AppleCount())) NextQuestStepProgress(true);
}

void Quest1CollectAppleStep::StartTutUpgrade() {
    GuiManager::Instance()->bottomPanel->ShowTutUpgrade(Guard([this] { OnOpenUpgradeScreen(); }),
                                                        Guard([this] { OnCloseUpgrade(); }));
}

void Quest1CollectAppleStep::OnOpenUpgradeScreen() {
    // The tutorial needs the upgrade screen to be there and open; otherwise no click is awaited
    // and the stage does not change.
    if (const Ref<UpgradeScreen> screen = GuiManager::Instance()->upgradeScreen; screen && screen->IsActive())
        screen->ShowTutUpgrade(Guard([this] { OnClickUpgrade(); }));
}

void Quest1CollectAppleStep::OnClickUpgrade() {
    // Saved at once, so quitting with the screen still open does not lose the step, but not shown
    // until OnCloseUpgrade.
    NextQuestStepProgress(false);
}

void Quest1CollectAppleStep::OnCloseUpgrade() {
    UpdateQuestStepProgress();
}

std::optional<Vec3> Quest1CollectAppleStep::GuideTarget(const Vec3& player) {
    // The container returns null when it has no apple to offer, and the arrow then gets no target.
    if (const Food* food = appleContainer->GetClosestFoot(player)) return food->Position();
    return std::nullopt;
}

}  // namespace vx
