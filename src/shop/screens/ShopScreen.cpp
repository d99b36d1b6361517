/*
 * Hands each list of the shop's data to the shelf of its kind and passes refreshes and blocking on
 * to the shelves. PanelOf makes the match for both the filling and the tutorial. The tutorial's
 * closing action is held here until the screen is disabled, whichever way that happens.
 */
#include "shop/screens/ShopScreen.h"

#include "core/services/AudioManager.h"
#include "core/services/LocalizationData.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "shop/screens/ShopItemPanel.h"
#include "shop/screens/ShopItemUI.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(ShopScreen);

void ShopScreen::Describe(Fields& f) {
    BaseScreen::Describe(f);
    f.Require("foodPack", foodPack);
    f.Require("diamondPack", diamondPack);
    f.Require("itemPack", itemPack);
    f.Require("equipmentPack", equipmentPack);
    f.Require("eggPack", eggPack);
    f.Add("localizeNotHaveEnoughGold", localizeNotHaveEnoughGold);
    f.Operation("OnClick_Back", this, &ShopScreen::OnClick_Back);
}

// Coins and eggs have no shelf here and give null, which callers must check.
ShopItemPanel* ShopScreen::PanelOf(BagAssetType type) const {
    switch (type) {
        case BagAssetType::Item: return itemPack.Get();
        case BagAssetType::Equipment: return equipmentPack.Get();
        case BagAssetType::Diamond: return diamondPack.Get();
        case BagAssetType::Food: return foodPack.Get();
        default: return nullptr;
    }
}

void ShopScreen::InitShop(const ShopItemDataSO& shopItemData) {
    // Hidden first, so that a shelf filled for an earlier shop does not stay when the new data has
    // no list for it.
    for (const Ref<ShopItemPanel>& panel : {foodPack, diamondPack, itemPack, equipmentPack, eggPack}) {
        panel->SetActive(false);
    }
    for (const ShopItemListDataConfig& list : shopItemData.shopItemListDataConfigs) {
        ShopItemPanel* panel = PanelOf(list.bagAssetType);
        if (!panel) continue;
        panel->SetActive(true);
        // Init replaces what the shelf held, so of two lists of one kind the later is shown.
        panel->Init(list);
    }
}

void ShopScreen::Refresh() {
    for (const Ref<ShopItemPanel>& panel : {foodPack, diamondPack, itemPack, equipmentPack, eggPack}) {
        if (panel->IsActive()) panel->RefreshPanel();
    }
}

void ShopScreen::ShowTutBuy(Action onClose, Action onClickBuyBike, BagAssetType targetType, int targetIndex) {
    // Stored before the lookups, so it still runs on hiding when the shelf or the card is not
    // found and the hand is not shown.
    _onClose = std::move(onClose);
    const ShopItemPanel* panel = PanelOf(targetType);
    if (!panel) return;
    if (ShopItemUI* card = panel->GetShopItemUIIndex(targetIndex)) {
        GuiManager::Instance()->tutBase->Show(*card->buyBtn, std::move(onClickBuyBike));
    }
}

// Holds until the next Refresh, which uncovers the active cards whose goods are not owned.
void ShopScreen::SetAllUnAvaliable() {
    for (const Ref<ShopItemPanel>& panel : {foodPack, diamondPack, itemPack, equipmentPack, eggPack}) {
        panel->SetAllUnAvaliable();
    }
}

void ShopScreen::OnClick_Back() {
    GuiManager::Instance()->ShowHomeScreen();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void ShopScreen::OnDisable() {
    BaseScreen::OnDisable();
    // The member is emptied before the call, so the action runs once and may itself lead to a new
    // one being stored.
    if (const Action onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace vx
