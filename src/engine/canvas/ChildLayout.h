#pragma once

#include <vector>

#include "engine/canvas/Anchor.h"
#include "engine/canvas/LayoutRule.h"

namespace vx {

class RectTransform;

/// Marks a child, such as a background, that its parent's layout leaves where it is.
class IgnoreLayout final : public Component {};

/// Places the active children in sibling order, whatever their scale. Their anchored positions count from its top left.
class ChildLayout : public LayoutRule {
public:
    Insets padding;
    /// Between neighbours: horizontally and vertically.
    Vec2 spacing{0};
    /// Where the children gather when there is room to spare.
    Anchor align = Anchor::Center;
    /// Makes its own object as large as the children need.
    Fit fit = Fit::None;

    void Describe(Fields& f) override;

protected:
    std::vector<RectTransform*> Items() const;
    /// Fits the object to a block of that size and returns where the block goes.
    Rect PlaceBlock(Vec2 size) const;
    Rect Room() const { return padding.Shrink(LocalRect()); }
    Vec2 Alignment() const { return AnchorArea(align).Center(); }
    static void Put(RectTransform& item, Vec2 topLeft, Vec2 size);
};

}  // namespace vx
