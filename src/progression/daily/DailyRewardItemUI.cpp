/*
 * Draws one day of the login calendar and pays its reward when tapped. Init stores the reward, the
 * status and the tab's callback, then draws from them; a tap checks the stored status, marks the
 * card, grants the reward, tells the tab through the callback and at last shows the popup. The
 * status and the two images are separate state, so code that changes one must change the other.
 */
#include "progression/daily/DailyRewardItemUI.h"

#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "progression/achievements/BagReward.h"
#include "shop/analytics/Events.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/RewardLook.h"

namespace vx {
namespace {

constexpr float ICON_SIZE = 150;

}  // namespace

VX_REGISTER(DailyRewardItemUI);

void DailyRewardItemUI::Describe(Fields& f) {
    f.Require("imageHaveClaimed", imageHaveClaimed);
    f.Require("imageCanClaim", imageCanClaim);
    f.Require("imageReward", imageReward);
    f.Require("textDay", textDay);
    f.Require("textReward", textReward);
    f.Require("textAmmountOrExpired", textAmmountOrExpired);
    f.Operation("OnClick_ClaimItem", this, &DailyRewardItemUI::OnClick_ClaimItem);
}

void DailyRewardItemUI::Init(const DailyRewardDataConfig& reward, DailyRewardItemStatus status, int day,
                             Action onClaim) {
    _dailyRewardDataConfig = reward;
    _onClaim = std::move(onClaim);
    // ShowReward takes no arguments and reads the stored reward, so the assignment above has to
    // come first.
    ShowReward();
    mDay = day;
    _dailyRewardItemStatus = status;
    switch (status) {
        case DailyRewardItemStatus::Claimed: SetHaveClaimed(); break;
        case DailyRewardItemStatus::CanClaim: SetCanClaim(); break;
        case DailyRewardItemStatus::CannotClaim: SetCannotClaim(); break;
    }
}

void DailyRewardItemUI::ShowReward() {
    const DailyRewardDataConfig& reward = _dailyRewardDataConfig;
    // One number with two meanings: a count for items and currencies, shown as "x5" for 5, but
    // minutes for equipment, shown as hours and minutes.
    const int amount = reward.ammountOrExpiredMinutes;
    // Shared by the item, equipment and currency cases, so they all fill the same name, icon and
    // amount fields.
    const auto show = [&](const RewardLook& look, const std::string& amountText) {
        textReward->SetText(look.name);
        look.ShowIcon(*imageReward, ICON_SIZE);
        textAmmountOrExpired->SetText(amountText);
    };
    const AssetsSO& assets = *AssetsSO::Instance();
    const auto showCurrency = [&](const CurrencyAsset& currency) {
        show({.icon = currency.icon, .name = currency.name.Text()}, Format("x{0}", amount));
    };
    switch (reward.bagAssetRewardType) {
        case BagAssetType::Item: show(RewardLook::OfItem(reward.assetId), Format("x{0}", amount)); break;
        case BagAssetType::Equipment:
            show(RewardLook::OfEquipment(reward.assetId), VazuzeUtils::FromMinToHrsMin(amount));
            break;
        case BagAssetType::Coin: showCurrency(assets.GetCoinCurrencyAsset()); break;
        case BagAssetType::Diamond: showCurrency(assets.GetDiamondCurrencyAsset()); break;
        case BagAssetType::Food: showCurrency(assets.GetFoodCurrencyAsset()); break;
        // Nothing is drawn for an egg; DailyRewardTab::Validate refuses this type, and eggs arrive
        // as items.
        case BagAssetType::Egg: break;
    }
}

// Changes the images only. Init and OnClick_ClaimItem set the status themselves, and it is the
// status, not the image, that decides whether a tap pays.
void DailyRewardItemUI::SetHaveClaimed() {
    imageHaveClaimed->SetActive(true);
    imageCanClaim->SetActive(false);
}

void DailyRewardItemUI::SetCanClaim() {
    imageHaveClaimed->SetActive(false);
    imageCanClaim->SetActive(true);
}

// With both images off, a day still to come looks the same as the next day after today's claim.
void DailyRewardItemUI::SetCannotClaim() {
    imageHaveClaimed->SetActive(false);
    imageCanClaim->SetActive(false);
}

void DailyRewardItemUI::OnClick_ClaimItem() {
    if (_dailyRewardItemStatus != DailyRewardItemStatus::CanClaim) return;
    // The day counts from 0 and is padded to two digits: the first card logs
    // af_ClaimDailyReward_00.
    LogEventToBoth(Format("af_ClaimDailyReward_{0:D2}", mDay));
    // Marked before paying, so that a second tap finds the day claimed.
    SetHaveClaimed();
    _dailyRewardItemStatus = DailyRewardItemStatus::Claimed;
    const DailyRewardDataConfig& reward = _dailyRewardDataConfig;
    const bool isGranted = BagReward::Grant(reward.bagAssetRewardType, reward.assetId, reward.ammountOrExpiredMinutes);
    // The callback moves the saved record on before the popup opens, so whatever the popup leads
    // to finds today already claimed.
    if (_onClaim) _onClaim();
    // The popup appears only when Grant reports success. It gets the same id, amount and type that
    // were granted.
    if (isGranted) {
        GuiManager::Instance()->collectionPopup->Show({{.data0 = reward.assetId,
                                                        .data1 = reward.ammountOrExpiredMinutes,
                                                        .bagAssetType = reward.bagAssetRewardType}});
    }
}

}  // namespace vx
