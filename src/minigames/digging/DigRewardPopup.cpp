/*
 * Shows the amount and icon of a reward that has already been granted. Init turns the reward's
 * kind and id into a look through LookOf, which is static and so can serve other callers without a
 * popup. The claim button plays a sound and closes.
 */
#include "minigames/digging/DigRewardPopup.h"

#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

namespace {

RewardLook LookOfCurrency(const CurrencyAsset& currency) {
    return {currency.icon, currency.name.Text()};
}

}  // namespace

VX_REGISTER(DigRewardPopup);

void DigRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("rewardImage", rewardImage);
    f.Require("rewardText", rewardText);
    f.Operation("OnButtonClick_Claim", this, &DigRewardPopup::OnButtonClick_Claim);
}

// Eggs are looked up as items, and the three currencies ignore the id, since their icon and name
// come from the shared assets.
RewardLook DigRewardPopup::LookOf(int rewardID, BagAssetType bagAssetType) {
    const AssetsSO& assets = *AssetsSO::Instance();
    switch (bagAssetType) {
        case BagAssetType::Item: return RewardLook::OfItem(rewardID);
        case BagAssetType::Equipment: return RewardLook::OfEquipment(rewardID);
        case BagAssetType::Coin: return LookOfCurrency(assets.GetCoinCurrencyAsset());
        case BagAssetType::Diamond: return LookOfCurrency(assets.GetDiamondCurrencyAsset());
        case BagAssetType::Food: return LookOfCurrency(assets.GetFoodCurrencyAsset());
        case BagAssetType::Egg: return RewardLook::OfItem(rewardID);
    }
    // Reached only by a value outside the enum, which Init's cast from int lets through; the look
    // is then empty.
    return {};
}

void DigRewardPopup::Init(int rewardID, int ammount, int bagAssetType) {
    rewardText->SetText(Format("{0} ", ammount));
    // The image keeps its size and the icon's aspect, so that small currency pictures show as large as item ones.
    rewardImage->SetSprite(LookOf(rewardID, static_cast<BagAssetType>(bagAssetType)).icon);
}

void DigRewardPopup::OnButtonClick_Claim() {
    AudioManager::Instance()->PlaySoundBtnUpgrade();
    // Nothing is paid here: the digging controller grants the reward before it opens this popup.
    Close();
}

}  // namespace vx
