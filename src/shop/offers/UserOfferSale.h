#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shop/purchase/ShopProductNames.h"

namespace vx {

class Label;

/// Follows the shop's supply timer in a supply-pack popup: the popup sells and prices what the shop sells now.
class UserOfferSale : public Component {
public:
    Ref<Label> supplySaleTxt;
    ShopProductNames supplyPackStr = ShopProductNames::supply_sale1;
    std::string supplySale1Price;
    std::string supplySale2Price;

    /// The shop's supply status, 0 before the shop screen exists.
    static int SupplyStatus();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace vx
