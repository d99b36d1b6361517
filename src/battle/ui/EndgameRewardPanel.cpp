/*
 * Shows one reward and pays it out, either at once from Init or later through the button.
 * `claimed` drives the look of the row and keeps the two click handlers from acting twice.
 */
#include "battle/ui/EndgameRewardPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/ItemAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(EndgameRewardPanel);

void EndgameRewardPanel::Describe(Fields& f) {
    f.Require("itemIcon", itemIcon);
    f.Add("adsIcon", adsIcon);
    f.Require("countTxt", countTxt);
    f.Add("claimedTxt", claimedTxt);
    f.Add("getNowTxt", getNowTxt);
    f.Add("btn", btn);
    f.Operation("OnClick_Btn", this, &EndgameRewardPanel::OnClick_Btn);
    f.Operation("OnClick_GetGiftBox", this, &EndgameRewardPanel::OnClick_GetGiftBox);
}

void EndgameRewardPanel::Init(int itemID, int count, bool claimed) {
    this->itemID = itemID;
    this->count = count;
    this->claimed = claimed;
    // Only ids 70 to 72 get their icon here; for the rest, currencies included, the image keeps
    // the sprite it already has.
    if (itemID >= FIRST_BALL && itemID <= LAST_BALL)
        itemIcon->SetSprite(AssetsSO::Instance()->GetItemAsset(itemID).icon);
    countTxt->SetText(std::to_string(count));
    Refresh();
    if (claimed) ClaimReward();
}

void EndgameRewardPanel::Refresh() {
    if (claimedTxt) claimedTxt->SetActive(claimed);
    if (getNowTxt) getNowTxt->SetActive(!claimed);
    if (adsIcon) adsIcon->SetActive(!claimed);
    if (btn) btn->SetInteractable(!claimed);
}

// Neither reads nor sets `claimed`, so every call pays again and the caller has to guard it.
void EndgameRewardPanel::ClaimReward() {
    UserDataRuntime& user = UserData();
    switch (itemID) {
        case FOOD: return user.AddFood(count, PLACEMENT);
        case COIN: return user.AddCoin(count, PLACEMENT);
        case DIAMOND: return user.AddDiamond(count, PLACEMENT);
        default: return BagData().AddItem(itemID, count);
    }
}

void EndgameRewardPanel::OnClick_Btn() {
    if (claimed) return;
    claimed = true;
    ClaimReward();
    Refresh();
}

// Marks the row as claimed but adds nothing to the player's data, unlike OnClick_Btn.
void EndgameRewardPanel::OnClick_GetGiftBox() {
    if (claimed) return;
    claimed = true;
    Refresh();
}

}  // namespace vx
