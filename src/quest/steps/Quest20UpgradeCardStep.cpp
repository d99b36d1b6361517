/*
 * Swaps a card at the computer once its lines have been read, with the world held meanwhile; the
 * talk that follows is a stage of its own.
 */
#include "quest/steps/Quest20UpgradeCardStep.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Quest20UpgradeCardStep);

void Quest20UpgradeCardStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Add("dialogueAfterUpgrades", dialogueAfterUpgrades);
    f.Add("removeItemID", removeItemID);
    f.Add("getItemID", getItemID);
    f.Operation("OnInteractingComputer", this, &Quest20UpgradeCardStep::OnInteractingComputer);
    f.Operation("OnCompleteTalk", this, &Quest20UpgradeCardStep::OnCompleteTalk);
}

void Quest20UpgradeCardStep::OnInteractingComputer() {
    HoldWorld(true, true);
    PlayDialogue(dialogueAfterUpgrades, Guard([this] {
                     // The swap waits for the end of the lines, so a quit halfway leaves the old
                     // card in the bag. The popup follows the swap and shows a card already owned.
                     ExchangeItem(removeItemID, getItemID);
                     ShowReward({ItemEntry(getItemID)});
                     HoldWorld(false, true);
                     NextQuestStepProgress(true);
                 }));
}

void Quest20UpgradeCardStep::OnCompleteTalk() {
    NextQuestStepProgress(true);
}

}  // namespace vx
