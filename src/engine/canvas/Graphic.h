#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/canvas/CanvasElement.h"

namespace vx {

class Painter;

/// Something that a canvas draws in its object's rectangle.
class Graphic : public CanvasElement {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    /// Whether its rectangle catches touches, however transparent it is.
    bool touchTarget = true;

    void Describe(Fields& f) override;
    void OnFilled(const Component* original) override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Paints `rect`, in the object's own space, in its own colour.
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
    /// The size it would like when it may be at most that wide. Call LayoutRule::Invalidate when that changes.
    virtual Vec2 PreferredSize(float /*widthLimit*/) const { return LocalRect().Size(); }
    /// For a graphic that shows text: that text, and whether it fails to fit the rectangle.
    virtual std::optional<std::string> ShownText() const { return std::nullopt; }
    virtual bool Overflows() const { return false; }
    /// The size its text is set at, in its own space, and the part of the intended size that is: less than 1 where
    /// the text shrinks to fit.
    virtual float TextSize() const { return 0; }
    virtual float ShrinkScale() const { return 1; }

private:
    Color _color;
};

}  // namespace vx
