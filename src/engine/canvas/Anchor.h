#pragma once

#include "engine/fields/Codec.h"

namespace vx {

/// Where something holds on to the rectangle around it: a point, a whole edge or middle line, or everywhere.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    CenterRow,
    CenterColumn,
    Fill,
};

/// The anchor as fractions of that rectangle, from the bottom left.
Rect AnchorArea(Anchor anchor);

/// A distance from each side. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Low() const { return {left, bottom}; }
    Vec2 High() const { return {right, top}; }
    Vec2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Low(), rect.max - High()}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Low(), rect.max + High()}; }
    bool operator==(const Insets&) const = default;
};

VX_DECLARE_CODEC(Insets);

}  // namespace vx
