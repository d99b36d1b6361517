/*
 * Shows the day's food pack from the saved data and remembers which one it showed. OnEnable takes
 * the pack's number, stores it in the settings for the shop's card and then fills the popup
 * through ShowPack and UpdateGift. Labels and the icon are optional here, so each is checked
 * before use.
 */
#include "shop/offers/AppleOffer.h"

#include "base/Format.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "shop/purchase/IAPController.h"

namespace vx {

VX_REGISTER(AppleOffer);

void AppleOffer::Describe(Fields& f) {
    GameEventData::Describe(f);
    f.Add("appleText", appleText);
    f.Add("gifts", gifts);
}

void AppleOffer::Validate() const {
    GameEventData::Validate();
    Expect(gifts.size() == PACKS, "the food offer needs the food of {} packs", PACKS);
    // The amounts are kept as text, so each one must also parse as a whole number; FoodOf would
    // turn an unreadable one into 0.
    for (const std::string& gift : gifts) Expect(ParseNumber<int>(gift).has_value(), "\"{}\" is no amount", gift);
}

bool AppleOffer::HasPackToday() {
    return IsPack(UserData().currentFoodPackID);
}

int AppleOffer::StoredPack() {
    const int stored = Platform::Get().settings.GetInt(SALE_OF_THE_DAY);
    return IsPack(stored) ? stored : 0;
}

int AppleOffer::FoodOf(int id) const {
    // An id outside the list throws from at(), while value_or covers only the parsing.
    return ParseNumber<int>(gifts.at(static_cast<std::size_t>(id))).value_or(0);
}

void AppleOffer::OnEnable() {
    // The group does not show the offer without a pack; should the popup be enabled anyway, it keeps its last one.
    if (!HasPackToday()) return;
    // The number must be set first, since the settings entry, ShowPack and UpdateGift all read it
    // back.
    SetEventID(UserData().currentFoodPackID);
    Platform::Get().settings.SetInt(SALE_OF_THE_DAY, EventID());
    ShowPack();
    UpdateGift();
}

void AppleOffer::UpdateGift() {
    // Pack 2 of the default gifts shows "x12000"; UserOfferPopup skips the "x" when it reads the
    // amount back for the grant.
    if (appleText) appleText->SetText("x" + gifts.at(static_cast<std::size_t>(EventID())));
}

void AppleOffer::ChangeEventName(const std::string& newName) {
    if (eventNameText) eventNameText->SetText(newName);
}

void AppleOffer::ChangeEventImage(const Asset<Sprite>& newImg) {
    if (eventIcon) eventIcon->SetSprite(newImg);
}

void AppleOffer::ChangeEventPrice(ShopProductNames origin, ShopProductNames sale) {
    // The two prices are shown as a pair: if either label is absent, neither is set.
    if (!originPriceText || !salePricetext) return;
    originPriceText->SetText(IAPController::Instance()->GetLocalizedPrice(origin));
    salePricetext->SetText(IAPController::Instance()->GetLocalizedPrice(sale));
}

}  // namespace vx
