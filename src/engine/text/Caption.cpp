/*
 * Shapes and lays out a text, has FontFace rasterise each glyph, and blends the coverage into the
 * bitmap on the CPU. Layout has y up and the bitmap y down, so DrawCaption flips y on the way in
 * and again on the way out.
 */
#include "engine/text/Caption.h"

#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"

namespace vx {
namespace {

constexpr float SMALLEST_SIZE = 7;

void Blend(Bitmap& bitmap, const FontFace::Coverage& coverage, Vec2i corner, const Color& color) {
    const std::uint8_t* covered = coverage.pixels.data();
    for (int y = corner.y; y < corner.y + coverage.size.y; ++y) {
        for (int x = corner.x; x < corner.x + coverage.size.x; ++x) {
            const float alpha = color.a * static_cast<float>(*covered++) / 255;
            // The coverage pointer has already moved on, so clipped pixels do not shift the rest.
            if (alpha == 0 || x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y) continue;
            const Color behind = bitmap.At(x, y).ToColor();
            // Half opaque over half opaque gives 0.5 + 0.5 * 0.5 = 0.75, with the colour two
            // thirds of the way to the new one.
            const float total = alpha + behind.a * (1 - alpha);
            bitmap.At(x, y) = Rgba8::From(Lerp(behind, color, alpha / total).WithAlpha(total));
        }
    }
}

}  // namespace

void DrawCaption(Bitmap& bitmap, std::string_view text, const Rect& area, float size, const Color& color) {
    const TextStyle style{.size = size, .minSize = SMALLEST_SIZE};
    const ShapedText shaped(ParseLiteral(text), *style.font);
    // Rows 10 to 30 become heights -30 to -10, which swaps min and max.
    const TextLayout layout(shaped, style, {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}});
    for (std::size_t i = 0; i < shaped.clusters.size(); ++i) {
        const TextLayout::Place& place = layout.Places()[i];
        for (const ShapedText::Glyph& glyph : shaped.clusters[i].glyphs) {
            const FontFace::Coverage coverage = glyph.face->face->Rasterize(glyph.id, RoundToInt(place.size));
            const Vec2i corner = Vec2i(glm::round(place.pen + glyph.offset * place.size)) + coverage.topLeft;
            Blend(bitmap, coverage, {corner.x, -corner.y}, color);
        }
    }
}

}  // namespace vx
