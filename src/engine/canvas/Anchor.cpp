/*
 * Turns anchors into fractions of a rectangle and reads and writes insets. Edges and middle lines
 * come from a table, single points from their place in the enum.
 */
#include "engine/canvas/Anchor.h"

namespace vx {

Rect AnchorArea(Anchor anchor) {
    switch (anchor) {
        case Anchor::TopEdge: return {{0, 1}, {1, 1}};
        case Anchor::BottomEdge: return {{0, 0}, {1, 0}};
        case Anchor::LeftEdge: return {{0, 0}, {0, 1}};
        case Anchor::RightEdge: return {{1, 0}, {1, 1}};
        case Anchor::CenterRow: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::CenterColumn: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        default: break;
    }
    // The nine points are listed like text, in three rows of three.
    const int index = static_cast<int>(anchor);
    // Right is 5, so its column is 2 and its row 1, which gives (1, 0.5). Reordering the first
    // nine values would break this.
    const Vec2 point = Vec2(index % 3, 2 - index / 3) * 0.5f;
    return {point, point};
}

void Codec<Insets>::Read(Insets& value, const Json& json, const ReadOptions&) {
    const auto sides = json.IsNumber() ? std::vector{json.AsFloat()} : FromJson<std::vector<float>>(json);
    const std::size_t count = sides.size();
    Expect(count == 1 || count == 2 || count == 4, "expected 1, 2 or 4 numbers, found {}", count);
    // The remainder repeats a short list: [8, 4] becomes left 8, top 4, right 8, bottom 4. The
    // check above also keeps a count of 0 from dividing.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Json Codec<Insets>::Write(const Insets& value) {
    return Json::Array{value.left, value.top, value.right, value.bottom};
}

}  // namespace vx
