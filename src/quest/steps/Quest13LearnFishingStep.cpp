/*
 * Lends the player a rod after the fight and then leads them to it in the bag. The bottom panel
 * reports the bag opening and closing, and the bag screen reports the click on the rod. The click
 * saves the stage, and closing the bag shows the next one.
 */
#include "quest/steps/Quest13LearnFishingStep.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "progression/bag/BagScreen.h"
#include "ui/home/BottomPanel.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(Quest13LearnFishingStep);

void Quest13LearnFishingStep::Describe(Fields& f) {
    StoryQuestStep::Describe(f);
    f.Operation("OnCompleteFight", this, &Quest13LearnFishingStep::OnCompleteFight);
    f.Operation("OnShowTutRod", this, &Quest13LearnFishingStep::OnShowTutRod);
}

void Quest13LearnFishingStep::OnCompleteFight() {
    // The bag is given 420 hours and the popup 420 * 60 = 25200 minutes; both come from ROD_HOURS,
    // so they stay in step when it changes.
    BagData().AddEquipment(ROD_EQUIPMENT, true, TimeSpan::FromHours(ROD_HOURS));
    // A timed piece shows its minutes.
    ShowReward({{.data0 = ROD_EQUIPMENT, .data1 = ROD_HOURS * 60, .bagAssetType = BagAssetType::Equipment}});
    NextQuestStepProgress(true);
}

void Quest13LearnFishingStep::OnShowTutRod() {
    GuiManager::Instance()->bottomPanel->ShowTutRod(Guard([this] { OnOpenBagScreen(); }),
                                                    Guard([this] { OnCloseBagScreen(); }));
}

void Quest13LearnFishingStep::OnOpenBagScreen() {
    if (const Ref<BagScreen> bag = GuiManager::Instance()->bagScreen)
        bag->ShowFishingRodTut(Guard([this] { OnClickFighingRod(); }));
}

void Quest13LearnFishingStep::OnClickFighingRod() {
    // False keeps the next stage from showing while the bag still covers the game;
    // OnCloseBagScreen shows it.
    NextQuestStepProgress(false);
    if (const Ref<BagScreen> bag = GuiManager::Instance()->bagScreen) bag->ShowTutHome({});
}

void Quest13LearnFishingStep::OnCloseBagScreen() {
    // Nothing here checks for the click, so if the bag is closed without it, the stage being
    // updated is still the old one.
    UpdateQuestStepProgress();
}

}  // namespace vx
