/*
 * Fills one reward row from a reward's data. Init picks a look and a background by the kind of
 * reward, hands both to one shared lambda, and shows the duration label just for timed equipment.
 * The background numbers index spritesBG, whose size Validate checks, so the constants, the sprite
 * list and the switch have to change together.
 */
#include "quest/driver/QuestRewardUI.h"

#include "base/Error.h"
#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "ui/rewards/RewardLook.h"

namespace vx {
namespace {

// Positions in spritesBG. A new kind needs its own number, a larger BG_COUNT and a sprite at that
// place in the authored list.
constexpr int BG_FOOD = 0;
constexpr int BG_COIN = 1;
constexpr int BG_DIAMOND = 2;
constexpr int BG_EQUIPMENT = 3;
constexpr int BG_CREATURE = 4;
constexpr int BG_ITEM = 5;
constexpr int BG_COUNT = 6;
constexpr float ICON_SIZE = 120;

// The colour tags wrap just the count: for 5 the x5 is orange and the name keeps the label's
// colour.
std::string Counted(int amount, const std::string& name) {
    return Format("<color=orange>x{0}</color> ", amount) + " " + name;
}

}  // namespace

VX_REGISTER(QuestRewardUI);

void QuestRewardUI::Describe(Fields& f) {
    f.Require("spritesBG", spritesBG);
    f.Require("backgroundImg", backgroundImg);
    f.Require("itemImg", itemImg);
    f.Require("nameTxt", nameTxt);
    f.Require("ammountOrExpiredTxt", ammountOrExpiredTxt);
}

void QuestRewardUI::Validate() const {
    Expect(spritesBG.size() == BG_COUNT, "a reward row needs {} backgrounds", BG_COUNT);
}

void QuestRewardUI::Init(const QuestItemRewardDataConfig& questItemReward) {
    _questItemReward = questItemReward;
    const AssetsSO& assets = *AssetsSO::Instance();
    const int amount = questItemReward.ammountOrExpiredMin;
    const auto show = [&](int background, const RewardLook& look, std::string name) {
        backgroundImg->SetSprite(spritesBG.at(background));
        look.ShowIcon(*itemImg, ICON_SIZE);
        nameTxt->SetText(std::move(name));
    };
    // Hidden before the kind is known, since just the equipment case turns it on again; a row
    // filled a second time would otherwise keep an old duration.
    ammountOrExpiredTxt->SetActive(false);
    // A creature shows as the reward popup shows it; an egg grants nothing, so it is not offered.
    if (questItemReward.isMonster) {
        // The stored level counts from 0 and the text from 1: an amount of 4 reads Lv.5, while
        // OfMonster gets the 4.
        const RewardLook look = RewardLook::OfMonster(questItemReward.assetID, amount);
        show(BG_CREATURE, look, look.name + " - Lv." + std::to_string(amount + 1));
        return;
    }
    switch (questItemReward.bagAssetType) {
        case BagAssetType::Item: {
            const RewardLook look = RewardLook::OfItem(questItemReward.assetID);
            show(BG_ITEM, look, Counted(amount, look.name));
            break;
        }
        case BagAssetType::Equipment: {
            const RewardLook look = RewardLook::OfEquipment(questItemReward.assetID);
            show(BG_EQUIPMENT, look, look.name);
            // An amount of 0 means no expiry, so the label stays hidden; 90 shows it with the text
            // made from 90 minutes.
            ammountOrExpiredTxt->SetActive(amount != 0);
            if (amount != 0)
                ammountOrExpiredTxt->SetText("Used in: <color=green>" + VazuzeUtils::FromMinToHrsMin(amount) +
                                             "</color>");
            break;
        }
        case BagAssetType::Coin: {
            const CurrencyAsset& coin = assets.GetCoinCurrencyAsset();
            // The currency's asset is found by kind, so assetID is not read and the look is given
            // just an icon.
            show(BG_COIN, {.icon = coin.icon}, Counted(amount, coin.name.Text()));
            break;
        }
        case BagAssetType::Diamond: {
            const CurrencyAsset& diamond = assets.GetDiamondCurrencyAsset();
            show(BG_DIAMOND, {.icon = diamond.icon}, Counted(amount, diamond.name.Text()));
            break;
        }
        case BagAssetType::Food: {
            const CurrencyAsset& food = assets.GetFoodCurrencyAsset();
            show(BG_FOOD, {.icon = food.icon}, Counted(amount, food.name.Text()));
            break;
        }
        // The whole row goes inactive, not just a label. A creature whose type is Egg has already
        // returned above.
        case BagAssetType::Egg: SetActive(false); break;
    }
}

}  // namespace vx
