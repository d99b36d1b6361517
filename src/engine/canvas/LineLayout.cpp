/*
 * Measures the children, fits the object around them, then hands out the remaining room and places
 * them one after another. `_along` and `_across` pick the axis, so rows and columns share all the
 * arithmetic.
 */
#include "engine/canvas/LineLayout.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

bool Stretches(const RectTransform& item, int axis) {
    return item.Anchors().Size()[axis] > 0;
}

}  // namespace

VX_REGISTER(RowLayout);
VX_REGISTER(ColumnLayout);

// For a row with a room of 300, spacing 10, one item of 100 and two that stretch, the block is
// 120, the spare 180, and each sharer gets 90.
void LineLayout::Apply() {
    const std::vector<RectTransform*> items = Items();
    Vec2 block(0);
    int sharers = 0;
    for (RectTransform* item : items) {
        const Vec2 size = Measure(*item);
        block[_along] += size[_along] + (item == items.front() ? 0 : spacing[_along]);
        block[_across] = std::max(block[_across], size[_across]);
        sharers += Stretches(*item, _along);
    }

    Resize(fit, block + padding.Total());
    const Rect room = Room();
    const float spare = sharers > 0 ? std::max(room.Size()[_along] - block[_along], 0.0f) : 0;
    block[_along] += spare;
    const Rect placed = PlaceBlock(block);
    Vec2 cursor(placed.min.x, placed.max.y);
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (Stretches(*item, _along)) size[_along] = spare / static_cast<float>(sharers);
        if (Stretches(*item, _across)) size[_across] = room.Size()[_across];
        // Adding the height turns the lower left corner into the upper left one, from which the
        // cursor counts.
        cursor[_across] = (room.min + (room.Size() - size) * Alignment() + Vec2(0, size.y))[_across];
        Put(*item, cursor, size);
        // Y points up, so a column advances downwards.
        cursor[_along] += ((size + spacing) * Vec2(1, -1))[_along];
    }
}

/// What the item needs; nothing along an axis on which it stretches.
Vec2 LineLayout::Measure(RectTransform& item) const {
    Settle(item.GetObject());
    // The size across is set before measuring because the item's own rules may derive its length
    // from it; the second `Settle` applies those.
    if (Stretches(item, _across)) {
        Vec2 size = item.Size();
        size[_across] = Room().Size()[_across];
        item.SetSize(size);
        Settle(item.GetObject());
    }
    return item.Size() * Vec2(!Stretches(item, 0), !Stretches(item, 1));
}

}  // namespace vx
