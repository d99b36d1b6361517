#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;

/// A card of goods for coins, or for an ad when the player is short. Nothing in the shop places one yet, and its
/// buttons sell nothing.
class ShopConsumableCard : public Component {
public:
    Ref<Label> goldText;
    Ref<Label> adsText;
    int coin = 0;
    bool canBuyWithAds = false;

    void Init();
    void UpdateCard();
    void OnClick_BuyFood(int /*ammount*/) {}
    void OnClick_BuyBall(int /*ballType*/) {}

    void Describe(Fields& f) override;
};

}  // namespace vx
