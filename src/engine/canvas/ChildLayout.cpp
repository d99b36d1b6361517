/*
 * Gives layouts their shared steps: Items picks the children, PlaceBlock sizes the object and
 * finds room for the block, and Put places one child.
 */
#include "engine/canvas/ChildLayout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(IgnoreLayout);

void ChildLayout::Describe(Fields& f) {
    f.Add("padding", padding);
    f.Add("spacing", spacing);
    f.Add("align", align);
    f.Add("fit", fit);
}

std::vector<RectTransform*> ChildLayout::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : GetObject().Children()) {
        if (child->IsActive() && !child->Get<IgnoreLayout>()) items.push_back(&RectTransform::Of(*child));
    }
    return items;
}

Rect ChildLayout::PlaceBlock(Vec2 size) const {
    // Resizing comes first because Room reads the rectangle it may change. In a room 300 wide, a
    // centred block of 100 starts 100 from the left.
    Resize(fit, size + padding.Total());
    const Rect room = Room();
    const Vec2 corner = room.min + (room.Size() - size) * Alignment();
    return {corner, corner + size};
}

void ChildLayout::Put(RectTransform& item, Vec2 topLeft, Vec2 size) {
    Rect anchors = item.Anchors();
    // An axis on which the child stretches keeps its anchors.
    if (anchors.Size().x == 0) anchors.min.x = anchors.max.x = 0;
    if (anchors.Size().y == 0) anchors.min.y = anchors.max.y = 1;
    if (anchors != item.Anchors()) item.SetAnchors(anchors);
    item.Cover({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}});
}

}  // namespace vx
