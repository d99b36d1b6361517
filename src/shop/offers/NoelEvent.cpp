/*
 * Offers a random holiday pack among those the player does not own. OnEnable collects the
 * remaining packs from the store's flags, draws one, and fills the popup through ShowPack and
 * UpdateGift; with none left it switches itself off. The gift texts are split both when checked
 * and when shown, so their order of dice, coins and food matters in both places.
 */
#include "shop/offers/NoelEvent.h"

#include "base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/text/Label.h"
#include "shop/purchase/IAPController.h"

namespace vx {

VX_REGISTER(NoelEvent);

namespace {

// Cuts the text at each comma and keeps empty parts, so n commas give n + 1 parts and an empty
// text gives one empty part.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "20,325,650" the commas at 2 and 6 give "20" and "325"; the rest from 7, "650", is added
    // after the loop.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

void NoelEvent::Describe(Fields& f) {
    GameEventData::Describe(f);
    f.Require("appleText", appleText);
    f.Require("diceText", diceText);
    f.Require("coinText", coinText);
    f.Add("gifts", gifts);
    f.Add("packageID", packageID);
}

void NoelEvent::Validate() const {
    GameEventData::Validate();
    Expect(gifts.size() == PACKS && packageID.size() == PACKS, "the holiday offer needs {} packs", PACKS);
    for (const std::string& gift : gifts) {
        const auto parts = Split(gift);
        Expect(parts.size() == 3 &&
                   std::ranges::all_of(parts, [](const auto& part) { return ParseNumber<int>(part).has_value(); }),
               "\"{}\" is not the dice, coins and food of a pack", gift);
    }
    // The drawn entry becomes the index into the pack lists, so each must be a valid pack.
    for (const int id : packageID) Expect(IsPack(id), "there is no holiday pack {}", id);
}

void NoelEvent::OnEnable() {
    const IAPController& store = *IAPController::Instance();
    const bool owned[PACKS]{store.xmas1(), store.xmas2(), store.xmas3(), store.xmas4(), store.xmas5(), store.xmas6()};
    std::vector<int> left;
    for (int i = 0; i < PACKS; ++i) {
        // The flag at i belongs to holiday pack i + 1, and packageID turns that position into the
        // pack to show.
        if (!owned[i]) left.push_back(packageID[static_cast<std::size_t>(i)]);
    }
    // Leaving here also means that Pick is not given an empty list.
    if (left.empty()) return SetActive(false);
    SetEventID(Random::Shared().Pick(left));
    ShowPack();
    UpdateGift();
}

void NoelEvent::UpdateGift() {
    // Pack 0 of the default gifts shows 20 dice, 325 coins and 650 food. UserOfferPopup grants
    // what these labels read, so they hold bare numbers.
    const auto parts = Split(gifts.at(static_cast<std::size_t>(EventID())));
    diceText->SetText(parts.at(0));
    coinText->SetText(parts.at(1));
    appleText->SetText(parts.at(2));
}

void NoelEvent::ChangeEventName(const std::string& newName) {
    eventNameText->SetText(newName);
}

void NoelEvent::ChangeEventImage(const Asset<Sprite>& newImg) {
    eventIcon->SetSprite(newImg);
}

void NoelEvent::ChangeEventPrice(ShopProductNames origin, ShopProductNames sale) {
    originPriceText->SetText(IAPController::Instance()->GetLocalizedPrice(origin));
    salePricetext->SetText(IAPController::Instance()->GetLocalizedPrice(sale));
}

}  // namespace vx
