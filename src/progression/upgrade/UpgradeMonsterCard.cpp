/*
 * Fills one list cell from a shared creature record. Init stores the record and sets the element
 * art, which depends on the species alone, then Refresh draws what can change with level and
 * balances. Refresh can be called again by itself after a change, but needs a record from Init. A
 * tap hands the cell's own number to the callback.
 */
#include "progression/upgrade/UpgradeMonsterCard.h"

#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(UpgradeMonsterCard);

void UpgradeMonsterCard::Describe(Fields& f) {
    f.Require("card", card);
    f.Require("levelTxt", levelTxt);
    f.Require("icon", icon);
    f.Require("levelIcon", levelIcon);
    f.Require("genIcon", genIcon);
    f.Require("upgradeNotify", upgradeNotify);
    f.Require("followingIcon", followingIcon);
    f.Require("button", button);
    f.Operation("OnClick", this, &UpgradeMonsterCard::OnClick);
}

void UpgradeMonsterCard::Validate() const {
    // Refresh indexes the badges without a bounds check, so the list must hold exactly four.
    Expect(levelIcon.size() == LEGEND_BADGE + 1, "levelIcon: the badges of the three stages and the rare one");
}

bool UpgradeMonsterCard::CanServe(const UserMonsterDataRuntime& monster, int food, int coin, int diamond) {
    if (monster.CanEvo()) {
        // Both prices must be covered, and a price of 0 is met by any balance.
        const EvoCost cost = DataConfigManager::Instance()->GetEvoCost(monster.id, monster.level);
        return cost.coin <= coin && cost.diamond <= diamond;
    }
    // Feeding has to cover the rest of the bar at once: with 40 of 100 filled, 60 food lights the
    // dot and 59 does not.
    return food >= monster.MaxProgress() - monster.progress && monster.CanUpgrade();
}

void UpgradeMonsterCard::Init(int id, std::shared_ptr<UserMonsterDataRuntime> data, std::function<void(int)> onClick) {
    CellId = id;
    Data = std::move(data);
    _onClick = std::move(onClick);
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const GenerationAsset& element = AssetsSO::Instance()->GetGenerationAsset(tables.GetMonsterType(Data->id));
    genIcon->SetSprite(element.icon);
    card->SetSprite(element.pickUp_Frame);
    Refresh();
}

void UpgradeMonsterCard::Refresh() {
    card->SetActive(true);
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const int stage = tables.GetEvolutionLevel(Data->id, Data->level);
    icon->SetSprite(AssetsSO::Instance()->GetMonsterAsset(Data->id).icons.at(stage));
    const bool isRare = tables.GetMonsterDataConfig(Data->id).rarity != 0;
    for (int badge = 0; badge <= LEGEND_BADGE; ++badge) {
        // A rare creature shows badge 3 at any stage; the others show the badge numbered as their
        // stage, 0 to 2.
        levelIcon[badge]->SetActive(isRare ? badge == LEGEND_BADGE : badge == stage);
    }
    // Levels are stored from 0 and shown from 1.
    levelTxt->SetText(std::to_string(Data->level + 1));
    followingIcon->SetActive(false);
    const UserDataRuntime& user = UserData();
    upgradeNotify->SetActive(CanServe(*Data, user.Food(), user.Coin(), user.Diamond()));
}

void UpgradeMonsterCard::OnClick() {
    if (_onClick) _onClick(CellId);
}

}  // namespace vx
