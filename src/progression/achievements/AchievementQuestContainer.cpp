/*
 * Draws a row of the achievement list and pays out its current tier. Init binds a row and Refresh
 * reads its tier again, then sets the labels, the bar and the buttons from it. A claim pays
 * through BagReward, raises the row's claimed count, tells the owner through the callback and
 * draws again. The row is shared with the list that sorts it, so the owner may bind this container
 * to a different row during that callback.
 */
#include "progression/achievements/AchievementQuestContainer.h"

#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "progression/achievements/AchievementQuestUIData.h"
#include "progression/achievements/BagReward.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/RewardLook.h"

namespace vx {
namespace {

constexpr float ICON_SIZE = 120;

}  // namespace

VX_REGISTER(AchievementQuestContainer);

void AchievementQuestContainer::Describe(Fields& f) {
    f.Require("imageReward", imageReward);
    f.Require("textAmmount", textAmmount);
    f.Require("textDescription", textDescription);
    f.Require("textCompletion", textCompletion);
    f.Require("completeAmmount", completeAmmount);
    f.Require("buttonClaimReward", buttonClaimReward);
    f.Require("buttonClaimed", buttonClaimed);
    f.Require("buttonCannotClaimed", buttonCannotClaimed);
    f.Operation("OnButtonClick_ClaimReward", this, &AchievementQuestContainer::OnButtonClick_ClaimReward);
    f.Operation("OnButtonClick_Claimed", this, &AchievementQuestContainer::OnButtonClick_Claimed);
    f.Operation("OnButtonClick_NotComplete", this, &AchievementQuestContainer::OnButtonClick_NotComplete);
}

void AchievementQuestContainer::Init(std::shared_ptr<AchievementQuestUIData> row) {
    _achievementQuestUIData = std::move(row);
    Refresh();
}

bool AchievementQuestContainer::CanReciveReward() const {
    return _achievementQuestUIData && _achievementQuestUIData->CanReciveReward();
}

void AchievementQuestContainer::Refresh() {
    // A container that has not been given a row yet is left as it is.
    if (!_achievementQuestUIData) return;
    AchievementQuestUIData& row = *_achievementQuestUIData;
    // This call stores the tier in the row as well as returning it. It has to come first, because
    // ShowReward and HaveCompleteCurrentQuest below work from the stored copy and would otherwise
    // answer for the tier before.
    const AchievementQuestDataConfig& tier = row.GetAchievementQuestDataConfig();
    ShowReward();
    textDescription->SetText(Format(row.dataConfig->description.Text(), tier.conditionValue, tier.completeValue));
    // The counter carries over from tier to tier, since a claim raises only reciveReward. With
    // targets of 10 and 50, a count of 12 reads 12/10 before the first claim and 12/50 after it.
    const int completion = row.dataRuntime->completion;
    textCompletion->SetText(Format("{0}/{1}", completion, tier.completeValue));
    // A count of 5 towards 20 sets 0.25. A target of 0 has nothing to divide by and shows a full
    // bar.
    completeAmmount->SetValue(tier.completeValue > 0 ? static_cast<float>(completion) / tier.completeValue : 1.0f);
    // Exactly one of the three buttons is left active. Finished outranks complete, because the
    // counter of a fully claimed achievement can still be at or over the last target read.
    const bool isFinished = row.HaveClaimAllRewardQuest();
    const bool isComplete = row.HaveCompleteCurrentQuest();
    buttonClaimReward->SetActive(isComplete && !isFinished);
    buttonClaimed->SetActive(isFinished);
    buttonCannotClaimed->SetActive(!isComplete && !isFinished);
}

void AchievementQuestContainer::ShowReward() {
    const AchievementQuestDataConfig& tier = _achievementQuestUIData->questDataConfig;
    const AssetsSO& assets = *AssetsSO::Instance();
    const int amount = tier.rewardAmmountOrExpired;
    const auto show = [&](const RewardLook& look, bool hasAmount, const std::string& text) {
        look.ShowIcon(*imageReward, ICON_SIZE);
        textAmmount->SetActive(hasAmount);
        if (hasAmount) textAmmount->SetText(text);
    };
    switch (tier.rewardType) {
        case BagAssetType::Item: show(RewardLook::OfItem(tier.rewardID), true, ToText(amount)); break;
        // The amount of an equipment is its minutes of use, so 1440 is shown as one day's time.
        // Below 1 there is no time to tell, and the label is hidden.
        case BagAssetType::Equipment:
            show(RewardLook::OfEquipment(tier.rewardID), amount >= 1,
                 VazuzeUtils::GetTimeLeft(TimeSpan::FromMinutes(amount)));
            break;
        case BagAssetType::Coin: show({.icon = assets.GetCoinCurrencyAsset().icon}, true, ToText(amount)); break;
        case BagAssetType::Diamond: show({.icon = assets.GetDiamondCurrencyAsset().icon}, true, ToText(amount)); break;
        case BagAssetType::Food: show({.icon = assets.GetFoodCurrencyAsset().icon}, true, ToText(amount)); break;
        case BagAssetType::Egg: break;
    }
}

void AchievementQuestContainer::OnButtonClick_ClaimReward() {
    // The button hides itself once it has paid, but a tutorial or a second tap in the same frame may still reach it.
    if (!CanReciveReward()) return;
    // The row and a copy of its tier are held here, so that the payment, the popup and the claimed
    // count all concern what was just checked, even if a call in between binds another row.
    const std::shared_ptr<AchievementQuestUIData> row = _achievementQuestUIData;
    const AchievementQuestDataConfig tier = row->questDataConfig;
    const int amount = tier.rewardAmmountOrExpired;
    if (BagReward::Grant(tier.rewardType, tier.rewardID, amount)) {
        // The currencies are told apart by type alone, so the popup gets 0 in place of their id.
        const bool isCurrency = tier.rewardType == BagAssetType::Coin || tier.rewardType == BagAssetType::Diamond ||
                                tier.rewardType == BagAssetType::Food;
        GuiManager::Instance()->collectionPopup->Show(
            {{.data0 = isCurrency ? 0 : tier.rewardID, .data1 = amount, .bagAssetType = tier.rewardType}});
    }
    // Counted before the callback, because the owner sorts the rows and decides about the dot by
    // this number. It rises whatever Grant answered; only the popup depends on that.
    row->dataRuntime->reciveReward += 1;
    if (_onClaimReward) _onClaimReward();
    // Draws whichever row the container holds by now, which need not be the one just paid.
    Refresh();
}

void AchievementQuestContainer::OnButtonClick_Claimed() {
    GuiManager::Instance()->ShowNotifyText("You already claim this reward!");
}

// Refresh leaves this button active only while the current tier is short of its target, so a tap
// changes nothing and just explains.
void AchievementQuestContainer::OnButtonClick_NotComplete() {
    GuiManager::Instance()->ShowNotifyText("You have to complete this achievement for reward!");
}

}  // namespace vx
