#pragma once

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace vx {

/// A text turned into glyphs, at no size yet and on no lines. Lengths are in ems. The font must outlive it.
struct ShapedText {
    /// The side of the square that an inline sprite is fitted into.
    static constexpr float SPRITE_SIDE = 1.2f;

    struct Glyph {
        /// Null for a sprite.
        const Font::Face* face = nullptr;
        std::uint32_t id = 0;
        /// From the start of its cluster.
        Vec2 offset{0};
    };

    /// A letter with its marks: the least that is wrapped or revealed.
    struct Cluster {
        /// The index of its first character.
        std::size_t character = 0;
        std::vector<Glyph> glyphs = {};
        float advance = 0;
        bool canStartLine = false;
    };

    ShapedText() = default;
    /// A character that the font lacks becomes a question mark.
    ShapedText(std::vector<StyledCharacter> text, const Font& font);

    const StyledCharacter& StyleOf(const Cluster& cluster) const { return characters[cluster.character]; }

    std::vector<StyledCharacter> characters;
    std::vector<Cluster> clusters;
};

}  // namespace vx
