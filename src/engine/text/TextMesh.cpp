/*
 * Turns a laid-out text into textured quads once, to be drawn many times. The constructor walks
 * the clusters and fills in what their quads share, then AddGlyph, AddStrike and AddSprite place
 * them. Quads are stored in cluster order, and Draw finds the visible ones by binary search, so
 * the character index must not fall from one cluster to the next. Quads point to atlas pages and
 * sprite textures, which must outlive the mesh.
 */
#include "engine/text/TextMesh.h"

#include "engine/canvas/Painter.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/SpriteSet.h"

namespace vx {
namespace {

/// A strike is a dash over each character. They overlap, so that their round ends do not show.
constexpr char32_t STRIKE = U'–';
constexpr float STRIKE_OVERLAP = 0.07f;
/// The part of a field's margin that is kept beyond the drawn edge, for smoothing and the face's own weight.
constexpr float KEPT_MARGIN = 0.07f;

// Takes the same share off both ends: 0.25 turns 0 to 8 into 2 to 6.
Rect Inset(const Rect& rect, Vec2 share) {
    return {rect.min + rect.Size() * share, rect.max - rect.Size() * share};
}

}  // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, const TextStyle& style) {
    for (std::size_t i = 0; i < text.clusters.size(); ++i) {
        const ShapedText::Cluster& cluster = text.clusters[i];
        const StyledCharacter& character = text.StyleOf(cluster);
        // Places and clusters go by the same index, so the layout must come from this very text.
        const auto [pen, size] = layout.Places()[i];
        const Quad quad{nullptr, {}, {{0, 0}, {1, 1}}, size, cluster.character, character.color};
        for (const ShapedText::Glyph& glyph : cluster.glyphs) AddGlyph(glyph, quad, pen);
        if (character.isStruck && !cluster.glyphs.empty()) AddStrike(*style.font, quad, pen, cluster.advance);
        const Texture* sprite = character.sprite && style.sprites ? style.sprites->Find(*character.sprite) : nullptr;
        if (sprite) AddSprite(*sprite, quad, pen);
    }
}

void TextMesh::AddGlyph(const ShapedText::Glyph& glyph, Quad quad, Vec2 pen) {
    const GlyphAtlas::Entry& entry = Service<GlyphAtlas>().Get(*glyph.face, glyph.id);
    // A blank glyph needs no quad; its advance is already in the pens of those that follow.
    if (!entry.page) return;
    pen += glyph.offset * quad.size;
    quad.texture = entry.page;
    quad.uv = entry.uv;
    quad.rect = {pen + entry.bounds.min * quad.size, pen + entry.bounds.max * quad.size};
    _glyphs.push_back(quad);
}

void TextMesh::AddStrike(const Font& font, const Quad& quad, Vec2 pen, float advance) {
    const Font::Face* face = font.FaceFor(STRIKE);
    if (!face) return;
    const std::uint32_t dash = face->face->Shape({&STRIKE, 1}).at(0).id;
    const Rect& bounds = Service<GlyphAtlas>().Get(*face, dash).bounds;
    // The bounds include the field's margin on both sides, which is not part of the visible dash.
    const float length = bounds.Size().x - 2 * DistanceField::REACH;
    if (length <= 0) return;
    // The distance between the centres of the first and last dash, which lets the strike reach
    // past the character by the overlap on either side.
    const float span = std::max(advance + 2 * STRIKE_OVERLAP - length, 0.0f);
    // An advance of 1.2 and a dash of 0.5 give a span of 0.84 and 0.84 / 0.43, rounded up to 2
    // gaps: three dashes, centred at 0.18, 0.6 and 1.02. At least one gap keeps the division below
    // from being by zero.
    const int gaps = std::max(CeilToInt(span / (length - STRIKE_OVERLAP)), 1);
    for (int i = 0; i <= gaps; ++i) {
        const float x = advance / 2 + span * (static_cast<float>(i) / static_cast<float>(gaps) - 0.5f);
        // The quad passes on the letter's colour and index, so the strike appears together with
        // its letter.
        AddGlyph({face, dash, Vec2(x, TextLayout::MIDDLE) - bounds.Center()}, quad, pen);
    }
}

void TextMesh::AddSprite(const Texture& texture, Quad quad, Vec2 pen) {
    const Vec2 pixels = texture.Size();
    // The longer side fills the square and the other keeps its proportion: 200 by 100 pixels at
    // size 10 become 12 by 6.
    const Vec2 half = pixels / std::max(pixels.x, pixels.y) * (ShapedText::SPRITE_SIDE * quad.size / 2);
    const Vec2 center = pen + Vec2(ShapedText::SPRITE_SIDE / 2, TextLayout::MIDDLE) * quad.size;
    quad.texture = &texture;
    quad.rect = {center - half, center + half};
    _sprites.push_back(quad);
}

void TextMesh::Draw(Painter& painter, const Font& font, const Color& color, std::size_t visibleCount) const {
    const auto shown = [&](const std::vector<Quad>& quads) {
        // Ends before the first quad whose character is not visible yet: indices 0, 0, 2 with a
        // count of 2 leave two quads.
        return std::span(quads.begin(), std::ranges::lower_bound(quads, visibleCount, {}, &Quad::character));
    };
    // White but for the alpha, so that it fades a colour without tinting it.
    const Color fade = WHITE.WithAlpha(color.a);
    // Layer by layer, so that no outline covers the letter before it.
    const auto drawBehind = [&](Vec2 offset) {
        for (const Quad& quad : shown(_glyphs)) {
            DrawGlyph(painter, quad, font.weight + font.outline, offset, font.outlineColor * fade);
        }
    };
    // The shadow is the outlined shape in the outline's colour, moved by an offset in ems. It
    // comes first, to lie beneath everything else.
    if (font.shadow != Vec2(0)) drawBehind(font.shadow);
    if (font.outline > 0) drawBehind(Vec2(0));
    for (const Quad& quad : shown(_glyphs)) {
        // The label's alpha is already in `fade`; left in the colour too, 0.5 would count twice
        // and give 0.25.
        DrawGlyph(painter, quad, font.weight, Vec2(0), quad.color.value_or(color.WithAlpha(1)) * fade);
    }
    for (const Quad& quad : shown(_sprites)) {
        painter.AddRect({.texture = quad.texture}, quad.rect, fade);
    }
}

void TextMesh::DrawGlyph(Painter& painter, const Quad& quad, float growth, Vec2 offset, const Color& color) {
    // Leaving out the margin that would stay clear saves filling it.
    const Vec2 clear = std::max(DistanceField::REACH - growth - KEPT_MARGIN, 0.0f) * quad.size / quad.rect.Size();
    const Rect rect = Inset(quad.rect, clear);
    const Paint paint{.texture = quad.texture, .dilate = DistanceField::ValueAt(0) - DistanceField::ValueAt(growth)};
    // The texture area loses the same share as the rectangle, so the glyph keeps its scale and
    // place.
    painter.AddRect(paint, {rect.min + offset * quad.size, rect.max + offset * quad.size}, color,
                    Inset(quad.uv, clear));
}

}  // namespace vx
