#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Button;
class Label;

/// The card of the rare or the legend box: one or ten, from the bag while it holds enough, else bought.
class GiftItemPanel : public Component {
public:
    static constexpr int RARE_BOX = 135;
    static constexpr int LEGEND_BOX = 136;
    static constexpr int TEN = 10;

    int itemID = LEGEND_BOX;
    bool isCoinCost = false;
    int x1Cost = 0;
    int x10Cost = 0;
    /// Captions shown only while the buttons sell.
    Ref<Label> x1Txt;
    Ref<Label> x10Txt;
    /// The price, or the stock.
    Ref<Label> x1Text;
    Ref<Label> x10Text;
    Ref<Button> x1Button;
    Ref<Button> x10Button;
    Ref<Object> x1Blur;
    Ref<Object> x10Blur;

    void UpdateInfo();
    void OnClick_x1();
    void OnClick_x10();
    /// Buy and open, when the price can be paid.
    void OpenX1() { Buy(1, x1Cost); }
    void OpenX10() { Buy(TEN, x10Cost); }
    bool HasDot() const { return false; }

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void OnEnable() override { UpdateInfo(); }
    bool CanPay(int cost) const;
    void Buy(int count, int cost);
    void Open(int count) const;
    void ShowButton(int count, int stock, int cost, Label& caption, Label& text, Button& button, Object& blur) const;
};

}  // namespace vx
