/*
 * Moves one quest row between its three buttons and pays dice for a claim. InitQuest picks the
 * button from the state it is given, while the claim handler works on the saved flag that belongs
 * to the row's id. A claim marks that flag, adds the dice to the bag, shows them, and only then
 * switches the row and raises the quest change.
 */
#include "minigames/diceboard/XmasDailyQuest.h"

#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "quest/driver/QuestHandler.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

namespace {

constexpr int FREE_DICE_QUEST = 5;
constexpr int FREE_DICE = 5;

// Points into the saved event data, so the caller can both test and set the flag. An id outside 0
// to 5 gives null.
bool* ClaimFlag(XmasEventDataRuntime& event, int id) {
    switch (id) {
        case 0: return &event.catchVornixClaimed;
        case 1: return &event.upgradeVornixClaimed;
        case 2: return &event.winTrainerBattleClaimed;
        case 3: return &event.winRPSClaimed;
        case 4: return &event.winSortClaimed;
        case FREE_DICE_QUEST: return &event.dailyDiceClaimed;
        default: return nullptr;
    }
}

}  // namespace

VX_REGISTER(XmasDailyQuest);

void XmasDailyQuest::Describe(Fields& f) {
    f.Add("id", id);
    f.Require("claimableBtn", claimableBtn);
    f.Require("notCompletedBtn", notCompletedBtn);
    f.Require("claimedBtn", claimedBtn);
    f.Operation("OnClick_ClaimQuest", this, &XmasDailyQuest::OnClick_ClaimQuest);
}

void XmasDailyQuest::InitQuest(bool isCompleted, bool isClaimed) {
    if (isClaimed) return CheckClaim();
    claimableBtn->SetActive(isCompleted);
    notCompletedBtn->SetActive(!isCompleted);
    claimedBtn->SetActive(false);
}

void XmasDailyQuest::CheckClaim() {
    claimableBtn->SetActive(false);
    notCompletedBtn->SetActive(false);
    claimedBtn->SetActive(true);
}

void XmasDailyQuest::OnClick_ClaimQuest() {
    bool* claimed = ClaimFlag(UserData().xmasEventData, id);
    // The button shows only while the quest waits for its claim; a second tap in the same frame pays nothing.
    if (claimed && *claimed) return;
    // Marked before the dice are added, so a claim that comes in again from a later step finds it
    // set.
    if (claimed) *claimed = true;
    // Id 5 pays 5 dice, id 2 pays 1.
    const int dice = id == FREE_DICE_QUEST ? FREE_DICE : 1;
    BagData().AddItem(MonopolyBoard::DIE_ITEM, dice);
    if (const Ref<GuiManager> gui = GuiManager::Instance())
        gui->collectionPopup->Show({{false, MonopolyBoard::DIE_ITEM, dice, BagAssetType::Item}});
    CheckClaim();
    if (QuestHandler::OnNotifyQuestChanged().HasListeners()) QuestHandler::OnNotifyQuestChanged().Raise();
}

}  // namespace vx
