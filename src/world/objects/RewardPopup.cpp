/*
 * Offers a found item and, for balls and boxes, a second one for watching an ad. Init fixes the
 * item and wording; closing and claiming then both end in Hand, with a count of 1 or 2, which
 * closes the popup and opens the matching follow-up screen.
 */
#include "world/objects/RewardPopup.h"

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {

constexpr const char* BALL_PLACEMENT = "BallInMap_Reward_Popup";
constexpr const char* CHEST_PLACEMENT = "ChestInMap_Reward_Popup";

VX_REGISTER(RewardPopup);

void RewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("iconImg", iconImg);
    f.Require("descriptionTxt", descriptionTxt);
    f.Require("numberGiftTxt", numberGiftTxt);
    f.Require("adsImg", adsImg);
    f.Operation("OnClick_Close", this, &RewardPopup::OnClick_Close);
    f.Operation("OnClick_ClaimReward", this, &RewardPopup::OnClick_ClaimReward);
}

void RewardPopup::Init(int itemId) {
    // Set first, since IsBall and IsBox take no argument and depend on the current item.
    id = itemId;
    const ItemAsset& item = AssetsSO::Instance()->GetItemAsset(id);
    const std::string name = "<color=yellow>" + item.name.Text() + "</color>";
    iconImg->SetSprite(item.icon);
    numberGiftTxt->SetActive(IsBall() || IsBox());
    adsImg->SetActive(IsBall() || IsBox());
    if (IsBox()) {
        descriptionTxt->SetText("You can get more " + name + " now!");
    } else if (IsBall()) {
        descriptionTxt->SetText("Do you want to claim more " + name + "?");
        LogEvent("AdsReward_ShowButton", {{"Placement", BALL_PLACEMENT}});
    } else {
        descriptionTxt->SetText("You receive " + name);
    }
}

void RewardPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    // Closing still hands over the found item; it only forgoes the extra one.
    Hand(1);
}

void RewardPopup::OnClick_ClaimReward() {
    const auto earned = [this] {
        // The first ball was granted on contact.
        if (IsBall()) BagData().AddItem(id, 1);
        // For a ball, 2 is the total shown: one added on contact and one just above. For a box, it
        // is the count passed to the opening screen.
        Hand(2);
    };
    AdsController::Instance()->ShowReward(Guard(earned), IsBall() ? BALL_PLACEMENT : CHEST_PLACEMENT);
}

void RewardPopup::Hand(int count) {
    // An item that is neither ball nor box only has its popup closed.
    Close();
    if (IsBall()) GuiManager::Instance()->collectionPopup->Show({{.data0 = id, .data1 = count}});
    // Undoes the sum in CollectableChest::Grant: a chest of type 2 arrives as FIRST_BOX + 2 and is
    // passed on as 2.
    if (IsBox()) GuiManager::Instance()->ShowOpenBoxScreen(id - FIRST_BOX, false, false, count);
}

}  // namespace vx
