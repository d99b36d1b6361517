/*
 * Opens one box or ten of the card's kind, from stock or for a price. UpdateInfo compares the
 * bag's stock with each count and lets ShowButton show either the stock or the price; a click then
 * takes boxes from the bag or pays through Buy, and both ways end in Open. Each click finishes
 * with UpdateInfo, since it may have changed the stock or the currency.
 */
#include "shop/screens/GiftItemPanel.h"

#include <fmt/format.h>

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(GiftItemPanel);

namespace {

constexpr int RARE_BOX_TYPE = 1;
constexpr int LEGEND_BOX_TYPE = 2;

}  // namespace

void GiftItemPanel::Describe(Fields& f) {
    f.Add("itemID", itemID);
    f.Add("isCoinCost", isCoinCost);
    f.Add("x1Cost", x1Cost);
    f.Add("x10Cost", x10Cost);
    f.Require("x1Txt", x1Txt);
    f.Require("x10Txt", x10Txt);
    f.Require("x1Text", x1Text);
    f.Require("x10Text", x10Text);
    f.Require("x1Button", x1Button);
    f.Require("x10Button", x10Button);
    f.Require("x1Blur", x1Blur);
    f.Require("x10Blur", x10Blur);
    f.Operation("OnClick_x1", this, &GiftItemPanel::OnClick_x1);
    f.Operation("OnClick_x10", this, &GiftItemPanel::OnClick_x10);
}

void GiftItemPanel::Validate() const {
    Expect(itemID == RARE_BOX || itemID == LEGEND_BOX, "a box card sells box {} or {}, not {}", RARE_BOX, LEGEND_BOX,
           itemID);
    // Buy adds the negated cost, so a negative price would pay the player and a zero price would
    // give boxes away.
    Expect(x1Cost > 0 && x10Cost > 0, "a box card needs its prices");
}

bool GiftItemPanel::CanPay(int cost) const {
    return (isCoinCost ? UserData().Coin() : UserData().Diamond()) >= cost;
}

void GiftItemPanel::UpdateInfo() {
    const auto record = BagData().GetItem(itemID);
    const int stock = record ? record->count : 0;
    ShowButton(1, stock, x1Cost, *x1Txt, *x1Text, *x1Button, *x1Blur);
    ShowButton(TEN, stock, x10Cost, *x10Txt, *x10Text, *x10Button, *x10Blur);
}

void GiftItemPanel::ShowButton(int count, int stock, int cost, Label& caption, Label& text, Button& button,
                               Object& blur) const {
    // With 4 boxes in the bag, the x1 button reads "1/4" and opens from stock, while the x10
    // button shows its price.
    if (stock >= count) {
        caption.SetActive(false);
        text.SetText(fmt::format("{}/{}", count, stock));
        button.SetInteractable(true);
        blur.SetActive(false);
        return;
    }
    caption.SetActive(true);
    text.SetText(fmt::format("{}<sprite=0>", cost));
    const bool canPay = CanPay(cost);
    button.SetInteractable(canPay);
    blur.SetActive(!canPay);
}

void GiftItemPanel::OnClick_x1() {
    const auto record = BagData().GetItem(itemID);
    if (!record) {
        OpenX1();
    } else if (record->count >= 1) {
        BagData().AddItem(itemID, -1);
        Open(1);
    }
    UpdateInfo();
}

void GiftItemPanel::OnClick_x10() {
    if (BagData().CountOf(itemID) >= TEN) {
        BagData().AddItem(itemID, -TEN);
        Open(TEN);
    } else {
        // A stock below ten is not used in part: with 4 boxes, all ten are bought at x10Cost and
        // the 4 stay.
        OpenX10();
    }
    UpdateInfo();
}

void GiftItemPanel::Buy(int count, int cost) {
    // The button shows what could be paid at the last UpdateInfo, and OpenX1 and OpenX10 are
    // public, so the price is tested again before paying.
    if (!CanPay(cost)) return;
    if (isCoinCost) {
        UserData().AddCoin(-cost, "");
    } else {
        UserData().AddDiamond(-cost, "");
    }
    Open(count);
}

void GiftItemPanel::Open(int count) const {
    GuiManager::Instance()->ShowOpenBoxScreen(itemID == RARE_BOX ? RARE_BOX_TYPE : LEGEND_BOX_TYPE, false, false,
                                              count);
}

}  // namespace vx
