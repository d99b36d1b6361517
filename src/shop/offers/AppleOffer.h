#pragma once

#include <string>
#include <vector>

#include "shop/offers/GameEventData.h"

namespace vx {

/// The food pack of the day, chosen by the daily reset from the player's strongest creature.
class AppleOffer : public GameEventData {
public:
    static constexpr std::string_view SALE_OF_THE_DAY = "AppleSaleOfTheDay";

    Ref<Label> appleText;
    /// The food of each pack.
    std::vector<std::string> gifts{"1950", "4200", "12000", "25500", "52500", "12500"};

    /// Whether today's pack can be offered: there is none when no pack suits the player.
    static bool HasPackToday();
    /// The pack that the offer last showed, as the shop's card reads it: 0 before any, and for a stored value that
    /// is no pack.
    static int StoredPack();
    /// The food of pack `id`.
    int FoodOf(int id) const;

    void UpdateGift();
    void ChangeEventName(const std::string& newName) override;
    void ChangeEventImage(const Asset<Sprite>& newImg) override;
    void ChangeEventPrice(ShopProductNames origin, ShopProductNames sale) override;

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnEnable() override;
};

}  // namespace vx
