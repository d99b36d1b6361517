/*
 * Fills the four worn slots from the user record and moves pieces between them and the grid cards
 * that the bag screen keeps. A card click passes the CanClickItem gate, then Select or Unselect
 * checks that the slot still matches the record, moves the piece, updates the worn ids and dresses
 * the preview again. canAction is lowered around a move so that a second click cannot start
 * another. Card order lives twice, as sibling order and as the screen's list, and both have to
 * change together.
 */
#include "progression/bag/BagPlayerPanel.h"

#include "base/Error.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "engine/canvas/ChildLayout.h"
#include "engine/fields/Fields.h"
#include "progression/bag/BagCardItemPanel.h"
#include "progression/bag/BagScreen.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

CharacterView* Stage() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->characterView.Get() : nullptr;
}

// Folds negative ids to -1, the id of an empty slot, so a stored -3 does not make an empty slot
// look stale.
int WornOrNone(int id) {
    return id >= 0 ? id : -1;
}

}  // namespace

VX_REGISTER(BagPlayerPanel);

void BagPlayerPanel::Describe(Fields& f) {
    f.Require("bagScreen", bagScreen);
    f.Require("hatSlot", hatSlot);
    f.Require("skinSlot", skinSlot);
    f.Require("rodSlot", rodSlot);
    f.Require("vehicleSlot", vehicleSlot);
}

void BagPlayerPanel::Validate() const {
    for (const Ref<BagCardItemPanel>& slot : {hatSlot, skinSlot, rodSlot, vehicleSlot}) {
        Expect(slot->action == PickUpAction::Unselect, "{}: a slot takes its piece off, so its action is Unselect",
               slot->GetObject().name);
        // Filling a card makes it its parent's first child.
        const Object* holder = slot->GetObject().Parent();
        Expect(!holder || !holder->Get<ChildLayout>(), "{}: a slot's parent must not lay its children out in order",
               slot->GetObject().name);
    }
}

void BagPlayerPanel::OnDisable() {
    if (CharacterView* stage = Stage()) stage->EndViewCharacter();
}

// The callbacks hold this panel by plain pointer, so the panel must outlive their use. They match
// those that BagScreen::LoadEquipmentCards gives, so a grid card refilled here behaves as it did
// before.
void BagPlayerPanel::InitCard(BagCardItemPanel& card, int id) {
    card.InitEquipment(
        id, [this] { return CanClickItem(); }, [this](BagCardItemPanel& each) { Select(each); },
        [this](BagCardItemPanel& each) { Unselect(each); });
}

void BagPlayerPanel::Init() {
    RefreshCharacter();
    canAction = true;
    const UserDataRuntime& user = UserData();
    InitCard(*hatSlot, WornOrNone(user.currentHatID));
    InitCard(*skinSlot, WornOrNone(user.currentSkinID));
    InitCard(*rodSlot, WornOrNone(user.currentRodID));
    InitCard(*vehicleSlot, WornOrNone(user.currentVehicleID));
}

void BagPlayerPanel::RefreshCharacter() {
    CharacterView* stage = Stage();
    if (!stage) return;
    const UserDataRuntime& user = UserData();
    stage->StartViewCharacter(user.currentSkinID);
    stage->StartViewHat(user.currentHatID);
    stage->StartViewVehicle(user.currentVehicleID);
    stage->StartViewRod(user.currentRodID);
}

bool BagPlayerPanel::CanClickItem() const {
    return bagScreen && bagScreen->isPlayerPanel && canAction;
}

BagCardItemPanel* BagPlayerPanel::SlotOf(int id) const {
    const AssetsSO& assets = *AssetsSO::Instance();
    if (assets.IsSkinItem(id)) return skinSlot.Get();
    if (assets.IsRodItem(id)) return rodSlot.Get();
    if (assets.IsVehicleItem(id)) return vehicleSlot.Get();
    if (assets.IsHatItem(id)) return hatSlot.Get();
    return nullptr;
}

// A null slot is not stale, which lets Select go on to GetEmptySlot and stop at its null. A card
// other than the skin, rod and vehicle slots is compared with the hat, so the argument has to be
// one of the four slots. A slot showing 12 while the record says -1 is stale.
bool BagPlayerPanel::IsStale(const BagCardItemPanel* slot) const {
    if (!slot) return false;
    const UserDataRuntime& user = UserData();
    const int worn = slot == skinSlot.Get()      ? user.currentSkinID
                     : slot == rodSlot.Get()     ? user.currentRodID
                     : slot == vehicleSlot.Get() ? user.currentVehicleID
                                                 : user.currentHatID;
    return slot->Id() != WornOrNone(worn);
}

void BagPlayerPanel::Vacate(BagCardItemPanel& slot, bool clearSlot) {
    BagCardItemPanel* empty = bagScreen->GetEmptyEquipmentCard();
    BagCardItemPanel* first = bagScreen->GetFirstEquipmentCard();
    if (!empty || !first) return;
    // Taken before the sibling order changes, so the piece moves to where the grid's first card
    // stands now.
    const Vec3 target = first->GetObject().Position();
    empty->GetObject().SetSiblingIndex(0);
    bagScreen->SetFirstEquipmentCard(*empty);
    const int outgoing = slot.Id();
    // The callback uses locals by reference, so MoveTo must run it before returning. A swap passes
    // clearSlot as false because Select fills the slot next.
    slot.MoveTo(target, [&] {
        UserData().RemoveEquipmentSlot(outgoing);
        InitCard(*empty, outgoing);
        if (clearSlot) InitCard(slot, -1);
    });
}

BagCardItemPanel* BagPlayerPanel::GetEmptySlot(int id) {
    const AssetsSO& assets = *AssetsSO::Instance();
    CharacterView* stage = Stage();
    if (assets.IsSkinItem(id)) {
        Vacate(*skinSlot, false);
        return skinSlot.Get();
    }
    BagCardItemPanel* slot = SlotOf(id);
    if (!slot) return nullptr;
    // An empty slot is left alone: vacating it would ask the user record to remove id -1.
    if (!slot->IsEmpty()) Vacate(*slot, false);
    if (stage && stage->currentView) {
        if (slot == rodSlot.Get()) stage->StartViewRod(id);
        if (slot == vehicleSlot.Get()) stage->StartViewVehicle(id);
        if (slot == hatSlot.Get()) stage->StartViewHat(id);
    }
    return slot;
}

void BagPlayerPanel::Select(BagCardItemPanel& card) {
    if (!canAction) return;
    const int id = card.Id();
    // The grid was drawn before a piece ran out: show what is left instead of moving what is gone.
    if (!BagData().GetEquipment(id) || IsStale(SlotOf(id))) {
        bagScreen->SelectBagPlayerPanel();
        return;
    }
    BagCardItemPanel* slot = GetEmptySlot(id);
    if (!slot) return;
    // Lowered after the last early return; any earlier, a null slot would leave the panel locked.
    canAction = false;
    // The emptied card ends up last in the grid, and SetLastEquipmentCard makes the screen's list
    // agree.
    card.GetObject().SetAsLastSibling();
    card.MoveTo(slot->GetObject().Position(), [&] {
        InitCard(*slot, id);
        UserData().UpdateEquipmentSlot(id);
        InitCard(card, -1);
        bagScreen->SetLastEquipmentCard(card);
        canAction = true;
    });
    RefreshCharacter();
}

void BagPlayerPanel::Unselect(BagCardItemPanel& card) {
    if (!canAction) return;
    // Read before Vacate, which can clear the slot to -1; the tests at the end still need the old
    // id.
    const int id = card.Id();
    if (AssetsSO::Instance()->IsSkinItem(id)) return;
    if (IsStale(&card)) {
        bagScreen->SelectBagPlayerPanel();
        return;
    }
    canAction = false;
    Vacate(card, true);
    canAction = true;
    RefreshCharacter();
    CharacterView* stage = Stage();
    if (!stage) return;
    const AssetsSO& assets = *AssetsSO::Instance();
    if (assets.IsHatItem(id)) stage->StartViewHat(-1);
    if (assets.IsVehicleItem(id)) stage->StartViewVehicle(-1);
    if (assets.IsRodItem(id)) stage->StartViewRod(-1);
}

}  // namespace vx
