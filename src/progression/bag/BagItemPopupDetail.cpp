/*
 * Fills the bag popup for one item id and carries out its buttons against the held count in the
 * bag record. Init stores the id and card that the handlers work from, so it has to run before a
 * tap. Each spending handler checks the count again, passes boxes to the shop's cards or changes
 * the bag itself, and then redraws or hides the popup and has the bag screen rebuild its item
 * grid. Opening boxes or an egg also takes the character off the preview stage, and the bag screen
 * puts it back afterwards.
 */
#include "progression/bag/BagItemPopupDetail.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/ItemAssetSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "core/services/Util.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/text/Label.h"
#include "progression/bag/BagCardItemPanel.h"
#include "progression/bag/BagRules.h"
#include "progression/bag/BagScreen.h"
#include "progression/bag/EggController.h"
#include "progression/upgrade/UpgradeDisplayPanel.h"
#include "shop/screens/GiftItemPanel.h"
#include "shop/screens/GiftItemTimerPanel.h"
#include "shop/screens/ShopIAPScreen.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float ICON_SIZE = 260;
/// The box cards of the purchase shop, by their place in its lists.
constexpr int LEGEND_BOX_CARD = 0;
constexpr int RARE_BOX_CARD = 1;
constexpr int COMMON_BOX_CARD = 0;
constexpr int COMMON_BOX_TYPE = 0;

// Reads the component from the prefab's prototype, so nothing is spawned. Fragments and eggs both
// go through here: a fragment's component gives the merge price, an egg's the species and levels.
// Null means no item asset, no prefab or no such component.
const EggController* EggOf(int itemId) {
    const AssetsSO& assets = *AssetsSO::Instance();
    if (!assets.IsItemsAsset(itemId)) return nullptr;
    const Template<>& model = assets.GetItemAsset(itemId).prefab;
    return model ? model.Prototype().Get<EggController>() : nullptr;
}

CharacterView* Stage() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->characterView.Get() : nullptr;
}

/// The overlay ignores boxes while it is up, and the shop's cards would take them all the same.
bool IsOpeningBoxes() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->giftBoxPanel->IsActive();
}

template <class Card>
Card* CardAt(const std::vector<Ref<Card>>& cards, int index) {
    return index < std::ssize(cards) ? cards[index].Get() : nullptr;
}

}  // namespace

VX_REGISTER(BagItemPopupDetail);

void BagItemPopupDetail::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("bagScreen", bagScreen);
    f.Require("itemIcon", itemIcon);
    f.Require("quantityTxt", quantityTxt);
    f.Require("nameTxt", nameTxt);
    f.Require("descriptionTxt", descriptionTxt);
    f.Add("closeBtn", closeBtn);
    f.Require("equipBtn_x1", equipBtn_x1);
    f.Require("equipBtn_x10", equipBtn_x10);
    f.Require("mergeBtn_x1", mergeBtn_x1);
    f.Add("mergeBtn_x10", mergeBtn_x10);
    f.Require("openEggBtn", openEggBtn);
    f.Operation("OnClick_Equipx1", this, &BagItemPopupDetail::OnClick_Equipx1);
    f.Operation("OnClick_Equipx10", this, &BagItemPopupDetail::OnClick_Equipx10);
    f.Operation("OnClick_MergeEgg", this, &BagItemPopupDetail::OnClick_MergeEgg);
    f.Operation("OnClick_OpenEgg", this, &BagItemPopupDetail::OnClick_OpenEgg);
    f.Operation("OnClick_Close", this, &BagItemPopupDetail::OnClick_Close);
}

std::string BagItemPopupDetail::DescriptionOf(int itemId) {
    const AssetsSO& assets = *AssetsSO::Instance();
    if (assets.IsBallItem(itemId)) return "You can use this ball after defeat a wild Vornix to catch it!";
    if (assets.IsBoxItem(itemId)) return "Open the box to earn resources to power up your team!";
    if (assets.IsEggItem(itemId)) return "Open the egg to earn a powerful monster";
    if (assets.IsEggSharpItem(itemId)) {
        const EggController* egg = EggOf(itemId);
        // The default stands in for a prefab without the component, and for the text alone: Init
        // keeps the merge button untappable in that case.
        const int required = egg ? egg->fragmentRequired : EggController::DEFAULT_FRAGMENT_REQUIRED;
        return Format("Merge <color=red>{0}</color> egg fragments to get a full monster egg", required);
    }
    return "@#!#%&...";
}

void BagItemPopupDetail::Init(int itemId, BagCardItemPanel& card) {
    bagCardItemPanel = card;
    id = itemId;
    const AssetsSO& assets = *AssetsSO::Instance();
    descriptionTxt->SetText(DescriptionOf(itemId));

    const int held = BagData().CountOf(itemId);
    const bool isBox = assets.IsBoxItem(itemId);
    const bool isFragment = assets.IsEggSharpItem(itemId);
    equipBtn_x1->SetActive(isBox);
    equipBtn_x10->SetActive(isBox);
    // With 9 held the button shows but cannot be tapped; with 10 it can.
    equipBtn_x10->SetInteractable(held >= BOXES_AT_ONCE);
    mergeBtn_x1->SetActive(isFragment);
    const EggController* egg = isFragment ? EggOf(itemId) : nullptr;
    mergeBtn_x1->SetInteractable(egg && held >= egg->fragmentRequired);
    if (mergeBtn_x10) mergeBtn_x10->SetActive(false);
    openEggBtn->SetActive(assets.IsEggItem(itemId));

    if (assets.IsItemsAsset(itemId)) {
        const ItemAsset& item = assets.GetItemAsset(itemId);
        itemIcon->SetSprite(item.icon);
        Util::SetSize(*itemIcon, ICON_SIZE);
        nameTxt->SetText(item.name.Text());
    }
    quantityTxt->SetText(Format("{0}", held));
}

// Reads the count left after a handler has spent items, so using up the last one hides the popup.
// The grid is rebuilt in both cases, because its cards were drawn from the older bag.
void BagItemPopupDetail::Refresh() {
    if (BagData().CountOf(id) > 0 && bagCardItemPanel) {
        Init(id, *bagCardItemPanel);
    } else {
        Hide();
    }
    if (bagScreen) bagScreen->SelectItemsPanel();
}

void BagItemPopupDetail::Hide() {
    if (IsActive()) Close();
}

// Callers have checked the held count. Legend and rare boxes are handed to the click handler of
// their card in chestPanels, so 136 with a count of 10 calls OnClick_x10 on card 0, and 135 uses
// card 1. An id that is none of the three boxes does nothing.
void BagItemPopupDetail::OpenBoxes(int count) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->shopIAPScreen) return;
    const ShopIAPScreen& shop = *gui->shopIAPScreen;
    const bool isTen = count == BOXES_AT_ONCE;
    if (id == BagRules::LEGEND_BOX || id == BagRules::RARE_BOX) {
        GiftItemPanel* box = CardAt(shop.chestPanels, id == BagRules::LEGEND_BOX ? LEGEND_BOX_CARD : RARE_BOX_CARD);
        if (!box) return;
        if (isTen) {
            box->OnClick_x10();
        } else {
            box->OnClick_x1();
        }
    } else if (id == BagRules::COMMON_BOX) {
        if (!isTen) {
            if (GiftItemTimerPanel* box = CardAt(shop.timerPanels, COMMON_BOX_CARD)) box->OnClick_Openx1();
        } else {
            // No shop card takes part in this branch, so the ten boxes are taken here;
            // OnClick_Equipx10 has made sure that at least ten are held.
            BagData().AddItem(id, -BOXES_AT_ONCE);
            gui->ShowOpenBoxScreen(COMMON_BOX_TYPE, false, false, BOXES_AT_ONCE);
        }
    }
}

// The character leaves the stage before the boxes open, and AfterBoxes waits for the overlay to
// close before bringing it back. Refresh comes between them, so the popup is redrawn without that
// wait.
void BagItemPopupDetail::OnClick_Equipx1() {
    if (BagData().CountOf(id) <= 0 || IsOpeningBoxes()) return;
    if (CharacterView* stage = Stage()) stage->EndViewCharacter();
    OpenBoxes(1);
    Refresh();
    if (bagScreen) bagScreen->AfterBoxes();
}

void BagItemPopupDetail::OnClick_Equipx10() {
    if (BagData().CountOf(id) < BOXES_AT_ONCE || IsOpeningBoxes()) return;
    if (CharacterView* stage = Stage()) stage->EndViewCharacter();
    OpenBoxes(BOXES_AT_ONCE);
    Refresh();
    if (bagScreen) bagScreen->AfterBoxes();
}

void BagItemPopupDetail::OnClick_MergeEgg() {
    const EggController* fragment = EggOf(id);
    // 187 gives egg 147, and an id outside 180 to 188 gives -1, which blocks the merge.
    const int egg = BagRules::EggOfFragment(id);
    // One egg at a time, whatever is left over; a second tap sees the count that the first left.
    if (fragment && egg >= 0 && BagData().CountOf(id) >= fragment->fragmentRequired) {
        // With a price of 10 and 23 held, one tap leaves 13 fragments and adds one egg, so the
        // Refresh below keeps the button tappable.
        BagData().AddItem(id, -fragment->fragmentRequired);
        BagData().AddItem(egg, 1);
        if (const Ref<GuiManager> gui = GuiManager::Instance()) {
            gui->collectionPopup->Show({{.data0 = egg, .data1 = 1, .bagAssetType = BagAssetType::Item}});
        }
    }
    Refresh();
}

void BagItemPopupDetail::OnClick_OpenEgg() {
    const EggController* egg = EggOf(id);
    if (!egg || BagData().CountOf(id) <= 0) return;
    const Ref<GuiManager> gui = GuiManager::Instance();
    // BagScreen::HideEggTut set this step when an item card was tapped; opening the egg ends the
    // tutorial.
    if (OtherData().tutEgg == BagScreen::TUT_EGG_OPEN) {
        OtherData().tutEgg = BagScreen::TUT_EGG_DONE;
        if (gui) gui->tutBase->Hide();
    }
    CharacterView* stage = Stage();
    if (stage) {
        stage->EndViewCharacter();
        stage->StartViewEgg(id);
    }
    BagData().AddItem(id, -1);

    const BagRules::Hatch hatch = BagRules::RollHatch(*egg, Random::Shared());
    // A species of -1 stops before AddMonster, so monster is null both for an egg without species
    // and for an add that returned nothing.
    const auto monster = hatch.species >= 0 ? UserData().AddMonster(hatch.species, hatch.level, true) : nullptr;
    // The callback holds its own Ref to the screen instead of this popup, which is hidden below,
    // and tests it when it runs.
    const Ref<BagScreen> screen = bagScreen;
    if (monster && gui && gui->upgradeDisplayPanel) {
        const int stageOfLevel = DataConfigManager::Instance()->GetEvolutionLevel(hatch.species, hatch.level);
        gui->upgradeDisplayPanel->SetActive(true);
        gui->upgradeDisplayPanel->OpenEggAction(hatch.species, hatch.level, stageOfLevel, [screen] {
            if (screen) screen->ReturnBagScreen();
        });
    } else {
        Log::Error("Egg {} hatched nothing: its species are not in the creature table", id);
        // Ends the egg view even when there is no bag screen; with one, ReturnBagScreen also
        // brings the character back.
        if (stage) stage->EndViewEgg();
        if (screen) screen->ReturnBagScreen();
    }
    Hide();
    if (screen) screen->SelectItemsPanel();
}

void BagItemPopupDetail::OnClick_Close() {
    if (CharacterView* stage = Stage()) stage->StartViewCharacter(UserData().currentSkinID);
    Hide();
}

}  // namespace vx
