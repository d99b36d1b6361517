#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"

namespace vx {

/// Rich text in a rectangle of a canvas. Touches pass through it unless content says otherwise.
class Label final : public Graphic, public TextBlock {
public:
    Label() { touchTarget = false; }

    void Describe(Fields& f) override;
    void Draw(Painter& painter, const Rect& rect) const override;
    Vec2 PreferredSize(float widthLimit) const override { return Measure(widthLimit); }
    std::optional<std::string> ShownText() const override { return PlainText(); }
    bool Overflows() const override { return !Fits(LocalRect()); }
    float ShrinkScale() const override { return Style().size > 0 ? FittedSize(LocalRect()) / Style().size : 1; }
    float TextSize() const override { return FittedSize(LocalRect()); }

private:
    void OnTextChanged() override;
};

}  // namespace vx
