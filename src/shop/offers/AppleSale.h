#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Label;

/// The shop's card of the food sale of the day: the pack that the food offer last showed, once a day.
class AppleSale : public Component {
public:
    Ref<Label> price;
    Ref<Label> amountText;
    /// "1/1" until bought today.
    Ref<Label> remainingText;
    /// The button on the card's own object.
    Ref<Button> button;

    void UpdateUI();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
};

}  // namespace vx
