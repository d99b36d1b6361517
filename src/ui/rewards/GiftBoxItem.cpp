/*
 * Grants one reward of a gift box, shows its icon and amount, and flies it to a slot. Init chooses
 * the currency or the bag by the id, and Jump does the flight. The grant is made at once and does
 * not wait for the landing.
 */
#include "ui/rewards/GiftBoxItem.h"

#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "ui/rewards/IconFlight.h"
#include "ui/rewards/RewardLook.h"

namespace vx {

constexpr std::string_view PLACEMENT = "Gift_box";
constexpr float ICON_SIZE = 150;
constexpr float FOOD_ICON_SIZE = 100;
constexpr float HOP_SPREAD = 300;
constexpr float FLIGHT_SECONDS = 0.5f;

VX_REGISTER(GiftBoxItem);

void GiftBoxItem::Describe(Fields& f) {
    f.Require("iconGold", iconGold);
    f.Require("iconDiamond", iconDiamond);
    f.Require("itemImage", itemImage);
    f.Require("valueText", valueText);
}

void GiftBoxItem::Init(int itemID, int value) {
    valueText->SetText(std::to_string(value));
    if (itemID == DIAMOND) {
        UserData().AddDiamond(value, PLACEMENT);
        Show(iconDiamond, ICON_SIZE, true);
    } else if (itemID == FOOD) {
        UserData().AddFood(value, PLACEMENT);
        Show(AssetsSO::Instance()->GetFoodCurrencyAsset().icon, FOOD_ICON_SIZE, false);
    } else if (itemID == COIN) {
        UserData().AddCoin(value, PLACEMENT);
        Show(iconGold, ICON_SIZE, false);
    } else if (itemID >= 0) {
        BagData().AddItem(itemID, value);
        Show(RewardLook::OfItem(itemID).icon, ICON_SIZE, true);
    }
}

void GiftBoxItem::Show(const Asset<Sprite>& icon, float size, bool isPrecious) {
    RewardLook{.icon = icon}.ShowIcon(*itemImage, size);
    // Set both ways, so an icon that is used again does not keep the highlight of its last reward.
    Highlight(isPrecious);
}

void GiftBoxItem::Jump(const Vec3& startPos, const Vec3& endPos, Action callback) {
    // The move starts when the hop ends, so the flight takes 0.5 seconds of hopping plus
    // FLIGHT_SECONDS, 1 second in all. The callback runs after both.
    IconFlight::Hop(GetObject(), startPos, HOP_SPREAD).OnComplete([this, endPos, callback = std::move(callback)] {
        Tweens::Move(GetObject(), endPos, FLIGHT_SECONDS).SetEase(Ease::InQuad).OnComplete(callback);
    });
}

}  // namespace vx
