#pragma once

#include "engine/text/Font.h"

namespace vx {

/// A glyph as the distance to its edge, which draws crisply at any scale and gives outlines for nothing.
struct DistanceField {
    static constexpr int PIXELS_PER_EM = 48;
    static constexpr int MARGIN = 9;
    /// How far from the edge, in ems, distances are told apart.
    static constexpr float REACH = float{MARGIN} / PIXELS_PER_EM;

    /// Empty for a blank glyph.
    static DistanceField Of(const Font::Face& face, std::uint32_t glyph);
    /// The value, from 0 to 1, found that many ems outside the edge.
    static constexpr float ValueAt(float distance) { return 0.5f - distance / (2 * REACH); }

    Vec2i size{0};
    /// What the pixels cover, in ems from the pen.
    Rect bounds;
    /// Rows run from the top.
    std::vector<std::uint8_t> pixels;
};

}  // namespace vx
