#pragma once

#include "engine/text/TextLayout.h"

namespace vx {

class Painter;
class Texture;

/// The quads of a laid-out text, ready to be drawn frame after frame.
class TextMesh {
public:
    TextMesh(const ShapedText& text, const TextLayout& layout, const TextStyle& style);

    /// Draws the first `visibleCount` characters.
    void Draw(Painter& painter, const Font& font, const Color& color, std::size_t visibleCount) const;

private:
    struct Quad {
        const Texture* texture = nullptr;
        Rect rect;
        Rect uv;
        float size = 0;
        std::size_t character = 0;
        std::optional<Color> color;
    };

    void AddGlyph(const ShapedText::Glyph& glyph, Quad quad, Vec2 pen);
    void AddStrike(const Font& font, const Quad& quad, Vec2 pen, float advance);
    void AddSprite(const Texture& texture, Quad quad, Vec2 pen);
    static void DrawGlyph(Painter& painter, const Quad& quad, float growth, Vec2 offset, const Color& color);

    std::vector<Quad> _glyphs;
    std::vector<Quad> _sprites;
};

}  // namespace vx
