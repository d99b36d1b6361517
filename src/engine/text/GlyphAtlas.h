#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace vx {

/// The distance fields of all glyphs drawn so far, on pages that every font and size share. A service.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a blank glyph.
        const Texture* page = nullptr;
        Rect uv;
        /// In ems from the pen.
        Rect bounds;
    };

    /// Makes the glyph on first use. The entry stays valid as long as the atlas.
    const Entry& Get(const Font::Face& face, std::uint32_t glyph);

private:
    /// The file, its rounding and weight, and the glyph.
    using Key = std::tuple<std::shared_ptr<FontFace>, float, float, std::uint32_t>;

    /// The top left corner of a free block on the last page.
    Vec2i Reserve(Vec2i size);

    std::map<Key, Entry> _entries;
    std::deque<Texture> _pages;
    Vec2i _cursor{0};
    int _rowHeight = 0;
};

}  // namespace vx
