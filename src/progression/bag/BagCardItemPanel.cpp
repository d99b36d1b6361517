/*
 * Fills a bag card as equipment or as an item and sends its taps the matching way. The two Init
 * methods decide which kind it is, and OnClick goes by that: an item card calls the BagScreen
 * above it, an equipment card asks its gate and then runs the callback that its action selects.
 * MoveTo shifts only the visual, and ResetVisual, called by both Init methods, brings it back to
 * the cell.
 */
#include "progression/bag/BagCardItemPanel.h"

#include "base/Error.h"
#include "base/Format.h"
#include "core/data/AssetsSO.h"
#include "core/data/EquipmentAssetSO.h"
#include "core/data/ItemAssetSO.h"
#include "core/save/SavedData.h"
#include "core/save/records/UserBagDataRuntime.h"
#include "core/services/RealTimeCounter.h"
#include "core/services/Util.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "progression/bag/BagRules.h"
#include "progression/bag/BagScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {
namespace {

constexpr float ICON_SIZE = 136;
constexpr float POP_SCALE = 1.2f;
constexpr float POP_SECONDS = 0.35f;

// A label that is not bound, or has no parent, is passed over.
void ShowParent(const Ref<Label>& label, bool shown) {
    if (label && label->GetObject().Parent()) label->GetObject().Parent()->SetActive(shown);
}

}  // namespace

VX_REGISTER(BagCardItemPanel);

void BagCardItemPanel::Describe(Fields& f) {
    f.Add("action", action);
    f.Require("countText", countText);
    f.Require("icon", icon);
    f.Require("card", card);
    f.Require("nameTxt", nameTxt);
    f.Require("expiredTxt", expiredTxt);
    f.Require("btn", btn);
    f.Operation("OnClick", this, &BagCardItemPanel::OnClick);
}

void BagCardItemPanel::Validate() const {
    const Object* count = countText->GetObject().Parent();
    const Object* expiry = expiredTxt->GetObject().Parent();
    const Object* visual = &card->GetObject();
    // The parents are switched separately. If the count's parent were the visual, ShowCount(false)
    // would hide the whole card; if both labels shared one, ShowExpiry would undo what ShowCount
    // had just set.
    Expect(count != visual && expiry != visual && count != expiry,
           "countText, expiredTxt: each needs a parent of its own, which the card shows and hides");
}

void BagCardItemPanel::ResetVisual(bool shown) {
    // Takes back the offset that MoveTo leaves on the visual.
    card->SetAnchoredPosition(Vec2(0));
    card->GetObject().SetActive(shown);
}

void BagCardItemPanel::ShowCount(bool shown) {
    ShowParent(countText, shown);
}

void BagCardItemPanel::ShowExpiry(bool shown) {
    ShowParent(expiredTxt, shown);
}

void BagCardItemPanel::InitEquipment(int id, Gate canClick, CardAction onSelectedCard, CardAction onUnselectedCard) {
    // The gate and callbacks are replaced even when the id turns out to be no equipment. That does
    // no harm on an empty card, as OnClick stops at IsEmpty before using them.
    _isEquipmentAsset = true;
    _canClick = std::move(canClick);
    _onSelectCard = std::move(onSelectedCard);
    _onUnSelectCard = std::move(onUnselectedCard);
    const AssetsSO& assets = *AssetsSO::Instance();
    if (id < 0 || !assets.IsEquipmentAsset(id)) {
        _id = -1;
        ResetVisual(false);
        return;
    }
    _id = id;
    // Filled cards gather at the front of a grid, the last one put in first.
    GetObject().SetSiblingIndex(0);
    Object& visual = card->GetObject();
    // A pop still running from an earlier Init would go on driving the scale, so it is stopped
    // before the new starting scale is set.
    Tweens::Kill(visual);
    ResetVisual(true);
    visual.SetLocalScale(POP_SCALE);
    // Shrinks from 1.2 to 1 in 0.35 seconds. OutBack overshoots its end, so the card dips a little
    // below full size before it settles.
    Tweens::Scale(visual, 1.0f, POP_SECONDS).SetEase(Ease::OutBack);

    const EquipmentAsset& piece = assets.GetEquipmentAsset(id);
    icon->SetSprite(piece.icon);
    Util::SetSize(*icon, ICON_SIZE);
    nameTxt->SetText(piece.name.Text());
    ShowCount(false);
    const auto owned = BagData().GetEquipment(id);
    // A piece the player does not own has no record and so counts as untimed, as does one kept for
    // good.
    const bool isTimed = owned && owned->haveExpired;
    ShowExpiry(isTimed);
    // Worked out from the clock at this moment; the text moves on with the next InitEquipment.
    if (isTimed) expiredTxt->SetText(BagRules::TimeLeftText(owned->expiredDate, RealTimeCounter::Now()));
}

void BagCardItemPanel::InitItems(int id) {
    _isEquipmentAsset = false;
    // Replaces what an earlier InitEquipment may have left, so a card reused for an item keeps no
    // equipment callbacks.
    _canClick = [] { return false; };
    _onSelectCard = {};
    _onUnSelectCard = {};
    _id = id;
    const AssetsSO& assets = *AssetsSO::Instance();
    if (id < 0 || !assets.IsItemsAsset(id)) {
        ResetVisual(false);
        return;
    }
    ResetVisual(true);
    const ItemAsset& item = assets.GetItemAsset(id);
    icon->SetSprite(item.icon);
    Util::SetSize(*icon, ICON_SIZE);
    nameTxt->SetText(item.name.Text());
    ShowExpiry(false);
    if (action == PickUpAction::Select) {
        ShowCount(true);
        countText->SetText(Format("x{0}", BagData().CountOf(id)));
    }
}

void BagCardItemPanel::MoveTo(const Vec3& position, const Action& callback) {
    Object& visual = card->GetObject();
    // Stops the pop first, or it would overwrite the scale set below.
    Tweens::Kill(visual);
    // By way of the host's root, so that it is drawn over the grid and the slots while it stands there.
    if (const Ref<GuiManager> gui = GuiManager::Instance()) {
        visual.SetParent(&gui->GetObject());
        visual.SetAsLastSibling();
    }
    visual.SetLocalScale(1.0f);
    visual.SetPosition(position);
    // Back under its own cell, so that the component and its visual stay together for the next
    // Init.
    visual.SetParent(&GetObject());
    visual.SetAsLastSibling();
    // Runs last, when the visual is already in place, because the callback may fill this card
    // again.
    if (callback) callback();
}

void BagCardItemPanel::OnClick() {
    if (IsEmpty()) return;
    if (!_isEquipmentAsset) {
        // An item card answers with its popup; the grid's clicks are for equipment only.
        if (BagScreen* screen = GetObject().GetInParents<BagScreen>()) screen->OnClick_ItemCard(*this);
        return;
    }
    // A card without a gate counts as closed, so its taps do nothing.
    if (!_canClick || !_canClick()) return;
    // A copy: the callback initialises this very card again.
    const CardAction callback = action == PickUpAction::Unselect ? _onUnSelectCard : _onSelectCard;
    if (callback) callback(*this);
}

}  // namespace vx
