/*
 * Runs the bag screen: it fills one shared content area with pooled cards for equipment, items or
 * badges, and dresses the world's player when it closes. A tab switch clears the old cards before
 * loading new ones, and isPlayerPanel tells the equipment panel whether its clicks count. OnEnable
 * notes the worn ids and OnDisable compares them, so a piece changed and changed back costs
 * nothing. The egg tutorial moves tutEgg from START through FOCUS and OPEN to DONE, which the item
 * popup sets, while PointAtCard leads the other tutorials to a card.
 */
#include "progression/bag/BagScreen.h"

#include <algorithm>

#include "base/Error.h"
#include "core/data/AssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRule.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "progression/badges/BagBadgesCardPanel.h"
#include "progression/badges/BagBadgesPanel.h"
#include "progression/bag/BagCardItemPanel.h"
#include "progression/bag/BagItemPopupDetail.h"
#include "progression/bag/BagPlayerPanel.h"
#include "progression/bag/BagRules.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/creation/CharacterView.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

/// Where the top row's cards sit below the content's top, which the scroll position is counted from.
constexpr float TOP_ROW_OFFSET = -70;

TutBase* TutorialPointer() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->tutBase.Get() : nullptr;
}

CharacterView* Stage() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->characterView.Get() : nullptr;
}

}  // namespace

VX_REGISTER(BagScreen);

void BagScreen::Describe(Fields& f) {
    f.Require("btnBadge", btnBadge);
    f.Require("imgBadge", imgBadge);
    f.Require("imgLockBadge", imgLockBadge);
    f.Require("groupButton", groupButton);
    f.Require("bagPlayerPanel", bagPlayerPanel);
    f.Require("badgesPanel", badgesPanel);
    f.Require("toggleEquipments", toggleEquipments);
    f.Require("toggleItems", toggleItems);
    f.Require("toggleEquipmentsBtn", toggleEquipmentsBtn);
    f.Require("toggleItemsBtn", toggleItemsBtn);
    f.Require("rawImage", rawImage);
    f.Require("content", content);
    f.Require("scrollRect", scrollRect);
    f.Require("badgeCard", badgeCard);
    f.Require("itemCard", itemCard);
    f.Require("bagItemPopupDetail", bagItemPopupDetail);
    f.Operation("OnClick_BagPlayer", this, &BagScreen::OnClick_BagPlayer);
    f.Operation("OnClick_Items", this, &BagScreen::OnClick_Items);
    f.Operation("OnClick_Badges", this, &BagScreen::OnClick_Badges);
    f.Operation("OnClick_BackToBagPanel", this, &BagScreen::OnClick_BackToBagPanel);
    f.Operation("OnClick_ShopIAP", this, &BagScreen::OnClick_ShopIAP);
    f.Operation("OnClick_Upgrade", this, &BagScreen::OnClick_Upgrade);
}

void BagScreen::Validate() const {
    // A grid card equips what it shows; with Unselect it would try to take off a piece nobody wears.
    Expect(itemCard->action == PickUpAction::Select, "itemCard: a grid card's action is Select");
}

void BagScreen::OnEnable() {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    BaseScreen::OnEnable();
    const UserDataRuntime& user = UserData();
    // Noted before the player can change anything here, as DressPlayer spawns only what differs
    // from these ids while the skin stays the same.
    _currentPlayerSkinID = user.currentSkinID;
    _currentPlayerHatID = user.currentHatID;
    _currentPlayerVehicleID = user.currentVehicleID;
    _currentPlayerRodID = user.currentRodID;
    bagPlayerPanel->SetActive(false);
    badgesPanel->SetActive(false);
    SelectBagPlayerPanel();
    SetBadgeButton();
    ShowEggTut();
}

void BagScreen::OnDisable() {
    BaseScreen::OnDisable();
    // A popup left open would keep the world standing still.
    if (bagItemPopupDetail->IsActive()) bagItemPopupDetail->Close();
    rawImage->texture = {};
    DressPlayer();
    // The exchange empties the member before the call, so the action runs once, and one that it
    // stores for the next close is kept.
    if (actionOnCloseForTut) Call(std::exchange(actionOnCloseForTut, {}));
}

// With the same skin, only changed pieces are spawned: going from hat 5 to hat 7 calls SpawnHat(7)
// and nothing else. A new skin replaces the body, so all three pieces are spawned on it, changed
// or not. Without a scene or player there is nobody to dress.
void BagScreen::DressPlayer() const {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    if (!scene || !scene->player) return;
    const UserDataRuntime& user = UserData();
    PlayerController& player = *scene->player;
    if (user.currentSkinID == _currentPlayerSkinID) {
        if (user.currentHatID != _currentPlayerHatID) player.SpawnHat(user.currentHatID);
        if (user.currentRodID != _currentPlayerRodID) player.SpawnRod(user.currentRodID);
        if (user.currentVehicleID != _currentPlayerVehicleID) player.SpawnVehicle(user.currentVehicleID);
        return;
    }
    scene->ChangeCharacter();
    // The new body is the scene's player now.
    PlayerController& dressed = *scene->player;
    dressed.SpawnHat(user.currentHatID);
    dressed.SpawnVehicle(user.currentVehicleID);
    dressed.SpawnRod(user.currentRodID);
}

// The two toggles also serve as the record of the open tab: the tab buttons and PointAtCard read
// their active state.
void BagScreen::SetTabs(bool equipment) {
    toggleEquipments->SetActive(equipment);
    toggleItems->SetActive(!equipment);
}

// Also called by the equipment panel when a slot no longer matches the user record, since it
// redraws grid and slots from the records. Clearing comes first because the loaders add to the
// same lists and parent.
void BagScreen::SelectBagPlayerPanel() {
    isPlayerPanel = true;
    SetTabs(true);
    ClearAllCard();
    LoadEquipmentCards();
    bagPlayerPanel->SetActive(true);
    badgesPanel->SetActive(false);
    bagPlayerPanel->Init();
    groupButton->SetActive(true);
}

// The equipment panel is not switched off here, so its OnDisable does not take the character off
// the stage; isPlayerPanel is what makes its slots ignore clicks.
void BagScreen::SelectItemsPanel() {
    isPlayerPanel = false;
    SetTabs(false);
    ClearAllCard();
    LoadItemCards();
}

void BagScreen::SelectBadgesPanel() {
    ClearAllCard();
    LoadBadgesCards();
    bagPlayerPanel->SetActive(false);
    badgesPanel->SetActive(true);
    if (!badgesCards.empty()) SelectBadges(*badgesCards.front());
    groupButton->SetActive(false);
}

void BagScreen::SetBadgeButton() {
    const bool hasBadge = !BagData().badges.empty();
    btnBadge->SetInteractable(hasBadge);
    imgBadge->SetActive(hasBadge);
    imgLockBadge->SetActive(!hasBadge);
}

void BagScreen::OnClick_BagPlayer() {
    if (!toggleEquipments->IsActive()) SelectBagPlayerPanel();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void BagScreen::OnClick_Items() {
    // Has to come before the load: it moves tutEgg to TUT_EGG_FOCUS, the step in which
    // LoadItemCards points at the tutorial egg.
    ShowEggTut2();
    if (!toggleItems->IsActive()) SelectItemsPanel();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void BagScreen::OnClick_Badges() {
    SelectBadgesPanel();
    AudioManager::Instance()->PlaySoundBtnClick();
}

void BagScreen::OnClick_BackToBagPanel() {
    SelectBagPlayerPanel();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void BagScreen::OnClick_ShopIAP() {
    AudioManager::Instance()->PlaySoundBtnUpgrade();
    GuiManager::Instance()->ShowShopScreenIAP();
}

void BagScreen::OnClick_Upgrade() {
    AudioManager::Instance()->PlaySoundBtnUpgrade();
    GuiManager::Instance()->ShowUpgradeScreen();
}

void BagScreen::OnClick_ItemCard(BagCardItemPanel& card) {
    HideEggTut();
    bagItemPopupDetail->Init(card.Id(), card);
    bagItemPopupDetail->Show();
}

// After this the pool may hand the same cards out again, so a reference to a grid card must not be
// used past this call. equipmentCards holds the cards of the items tab too, so one call empties
// the grid whichever tab filled it.
void BagScreen::ClearAllCard() {
    for (const Ref<BagBadgesCardPanel>& card : badgesCards) {
        if (card) Pool::Despawn(card->GetObject());
    }
    for (const Ref<BagCardItemPanel>& card : equipmentCards) {
        if (card) Pool::Despawn(card->GetObject());
    }
    badgesCards.clear();
    equipmentCards.clear();
    badgesCardSelected = nullptr;
}

void BagScreen::LoadEquipmentCards() {
    const UserBagDataRuntime& bag = BagData();
    const UserDataRuntime& user = UserData();
    const std::array worn{user.currentSkinID, user.currentHatID, user.currentRodID, user.currentVehicleID};
    // With 6 pieces held and 4 of them worn, 2 cards are filled and the size is max(12, 6 / 4 * 4
    // + 4) = 12, which leaves 10 empty.
    std::vector<int> shown;
    for (const auto& piece : bag.equipmentDatas) {
        if (std::ranges::find(worn, piece->id) == worn.end()) shown.push_back(piece->id);
    }
    // Worn pieces count towards the size, which leaves the slots an empty card to give their piece back to.
    const int size = BagRules::GridSize(bag.equipmentDatas.Count());
    BagPlayerPanel& slots = *bagPlayerPanel;
    for (int i = 0; i < size; ++i) {
        BagCardItemPanel& card = Pool::Spawn(itemCard, &content->GetObject());
        card.GetObject().SetAsLastSibling();
        equipmentCards.emplace_back(card);
        card.InitEquipment(
            i < std::ssize(shown) ? shown[i] : -1, [&slots] { return slots.CanClickItem(); },
            [&slots](BagCardItemPanel& each) { slots.Select(each); },
            [&slots](BagCardItemPanel& each) { slots.Unselect(each); });
    }
}

void BagScreen::LoadItemCards() {
    const UserBagDataRuntime& bag = BagData();
    const int entries = bag.itemDatas.Count();
    for (int i = 0; i < BagRules::GridSize(entries); ++i) {
        BagCardItemPanel& card = Pool::Spawn(itemCard, &content->GetObject());
        card.GetObject().SetAsLastSibling();
        equipmentCards.emplace_back(card);
        const int id = i < entries ? bag.itemDatas[i]->id : -1;
        card.InitItems(id);
        if (id == BagRules::TUTORIAL_EGG && OtherData().tutEgg == TUT_EGG_FOCUS) {
            if (TutBase* pointer = TutorialPointer()) pointer->ShowFocus(*card.btn);
        }
    }
}

void BagScreen::LoadBadgesCards() {
    const int count = AssetsSO::Instance()->GetBadgesAssetCount();
    for (int i = 0; i < BagRules::GridSize(count); ++i) {
        BagBadgesCardPanel& card = Pool::Spawn(badgeCard, &content->GetObject());
        card.GetObject().SetAsLastSibling();
        badgesCards.emplace_back(card);
        card.Init(i < count ? i : -1, Guard([this](BagBadgesCardPanel& each) { SelectBadges(each); }));
    }
}

BagCardItemPanel* BagScreen::GetEmptyEquipmentCard() const {
    const auto found =
        std::ranges::find_if(equipmentCards, [](const Ref<BagCardItemPanel>& card) { return card && card->IsEmpty(); });
    return found == equipmentCards.end() ? nullptr : found->Get();
}

BagCardItemPanel* BagScreen::GetFirstEquipmentCard() const {
    return equipmentCards.empty() ? nullptr : equipmentCards.front().Get();
}

// Erasing first keeps the card in the list once: A, B, E becomes E, A, B. Sibling order is left to
// the caller.
void BagScreen::SetFirstEquipmentCard(BagCardItemPanel& card) {
    std::erase(equipmentCards, Ref<BagCardItemPanel>(card));
    equipmentCards.insert(equipmentCards.begin(), Ref<BagCardItemPanel>(card));
}

void BagScreen::SetLastEquipmentCard(BagCardItemPanel& card) {
    std::erase(equipmentCards, Ref<BagCardItemPanel>(card));
    equipmentCards.emplace_back(card);
}

// The old selection is dropped before the test, so a tap on an empty or blurred card leaves
// nothing selected and the badges panel as it was.
void BagScreen::SelectBadges(BagBadgesCardPanel& card) {
    if (badgesCardSelected) badgesCardSelected->Unselect();
    badgesCardSelected = nullptr;
    if (card.id < 0 || card.blur) return;
    card.Select();
    badgesCardSelected = card;
    badgesPanel->Init(card.id);
}

void BagScreen::ReturnBagScreen() {
    CharacterView* stage = Stage();
    if (!stage) return;
    stage->EndViewEgg();
    stage->StartViewCharacter(UserData().currentSkinID);
}

void BagScreen::AfterBoxes() {
    StartRoutine(IEAfterBoxes());
}

// Passes at once if the overlay is not up, and stops waiting if the gui is gone. The tab is tested
// after the wait, so a player who has moved to equipment meanwhile keeps that grid; otherwise the
// item cards are loaded again from the bag as it is by then.
Routine BagScreen::IEAfterBoxes() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    co_await Until([gui] { return !gui || !gui->giftBoxPanel->IsActive(); });
    ReturnBagScreen();
    if (!isPlayerPanel) SelectItemsPanel();
}

// y counts down from the content's top. At height 1000 a card at -470 gives 1 - (-70 + 470) / 1000
// = 0.6, and a top row card at -70 gives 1, the top of the list. A height of 0 also gives 1, which
// avoids the division.
float BagScreen::CalculateNormalizedPosition(float height, float y) {
    if (height <= 0) return 1;
    return std::clamp(1 - (TOP_ROW_OFFSET - y) / height, 0.0f, 1.0f);
}

float BagScreen::CalculateNormalizedPosition(const RectTransform& card) const {
    // Newly spawned cards have no final place until the layout has run, so it is forced before
    // measuring.
    LayoutRule::RebuildNow(content->GetObject());
    const Rect area = content->LocalRect();
    const float y = content->GetObject().ToLocal(card.WorldCenter()).y - area.max.y;
    return CalculateNormalizedPosition(area.Size().y, y);
}

BagCardItemPanel* BagScreen::FindCard(int id) const {
    const auto found = std::ranges::find_if(
        equipmentCards, [id](const Ref<BagCardItemPanel>& card) { return card && card->Id() == id; });
    return found == equipmentCards.end() ? nullptr : found->Get();
}

// Runs in up to two passes. With the other tab open the pointer goes to the tab button, and the
// tap calls this again; with the right tab open it scrolls to the card and points at it. A missing
// card calls onTap straight away, so a tutorial does not wait for a card that cannot be tapped.
// onFound, when given, takes the place of onTap for the card's own tap.
void BagScreen::PointAtCard(int id, bool onItems, Action onTap, Action onFound) {
    TutBase* pointer = TutorialPointer();
    if (!pointer) return;
    if ((onItems ? toggleItems : toggleEquipments)->IsActive()) {
        BagCardItemPanel* card = FindCard(id);
        if (!card) {
            Call(onTap);
            return;
        }
        scrollRect->SetVerticalPosition(CalculateNormalizedPosition(RectTransform::Of(card->GetObject())));
        pointer->Show(*card->btn, onFound ? onFound : onTap);
        return;
    }
    // The list is loaded by the tab's own tap, and the search runs again on it.
    pointer->Show(onItems ? *toggleItemsBtn : *toggleEquipmentsBtn,
                  Guard([this, id, onItems, onTap = std::move(onTap), onFound = std::move(onFound)] {
                      PointAtCard(id, onItems, onTap, onFound);
                  }));
}

// A worn bicycle has no card in the grid, so onClickBike then runs without a tap on one.
void BagScreen::ShowBikeTut(Action onClickBike) {
    PointAtCard(BICYCLE_ID, false, std::move(onClickBike), {});
}

void BagScreen::ShowFishingRodTut(Action onClick) {
    PointAtCard(FISHING_ROD_ID, false, std::move(onClick), {});
}

void BagScreen::ShowEggTut(Action onClose, const Action& onClickEgg, int eggID) {
    actionOnCloseForTut = std::move(onClose);
    // Tapping the egg's card moves the pointer to the popup's open button, and onClickEgg goes
    // with that second tap. If the egg is not held, PointAtCard calls onClickEgg itself.
    Action toOpenButton = Guard([this, onClickEgg] {
        if (TutBase* pointer = TutorialPointer()) pointer->Show(*bagItemPopupDetail->openEggBtn, onClickEgg);
    });
    PointAtCard(eggID, true, onClickEgg, std::move(toOpenButton));
}

void BagScreen::ShowTutHome(Action action) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (gui && gui->bottomPanel && gui->bottomPanel->btnHome)
        gui->tutBase->Show(*gui->bottomPanel->btnHome, std::move(action));
}

void BagScreen::ShowEggTut() {
    if (OtherData().tutEgg != TUT_EGG_START) return;
    scrollRect->ScrollToTop();
    // The list stays locked until HideEggTut unlocks it, so the focused egg card cannot be
    // scrolled away.
    scrollRect->SetEnabled(false);
    if (TutBase* pointer = TutorialPointer()) pointer->Show(*toggleItemsBtn);
}

void BagScreen::ShowEggTut2() {
    if (OtherData().tutEgg != TUT_EGG_START) return;
    if (TutBase* pointer = TutorialPointer()) pointer->Hide();
    OtherData().tutEgg = TUT_EGG_FOCUS;
}

// Called on the tap of an item card and does nothing outside the FOCUS step. The pointer then
// waits on the popup's open button, and OnClick_OpenEgg takes the step on to TUT_EGG_DONE.
void BagScreen::HideEggTut(Object* /*unused*/) {
    if (OtherData().tutEgg != TUT_EGG_FOCUS) return;
    scrollRect->SetEnabled(true);
    OtherData().tutEgg = TUT_EGG_OPEN;
    if (TutBase* pointer = TutorialPointer()) pointer->Show(*bagItemPopupDetail->openEggBtn);
}

}  // namespace vx
