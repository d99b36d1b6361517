#pragma once

#include <string>
#include <vector>

#include "shop/offers/GameEventData.h"

namespace vx {

/// The holiday offer of the dice board: one of the holiday packs not yet owned, drawn anew at each showing. Once all
/// are owned it hides its popup for good.
class NoelEvent : public GameEventData {
public:
    Ref<Label> appleText;
    Ref<Label> diceText;
    Ref<Label> coinText;
    /// Per pack: the dice, coins and food, joined by ",".
    std::vector<std::string> gifts{"20,325,650",    "45,700,1400",     "120,8750,4000",
                                   "250,7000,8500", "600,87500,17500", "1500,21000,37500"};
    /// The pack shown for holiday pack 1 to 6.
    std::vector<int> packageID{0, 1, 2, 3, 4, 5};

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
