#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;

/// Writes a product's price into a label each time it is enabled.
class IAPPriceText : public Component {
public:
    /// The name of a ShopProductNames member.
    std::string iapKey;
    /// By default the label on this object.
    Ref<Label> tmpTxt;

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnEnable() override;
};

}  // namespace vx
