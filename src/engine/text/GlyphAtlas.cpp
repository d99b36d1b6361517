/*
 * Packs the distance fields of glyphs into texture pages and remembers where each one lies. Get
 * builds a field on first request, and Reserve finds its place, filling the last page in rows.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/DistanceField.h"
#include "engine/text/FontFace.h"

namespace vx {
namespace {

constexpr int PAGE_SIDE = 1024;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font::Face& face, std::uint32_t glyph) {
    const auto [place, isNew] = _entries.try_emplace({face.face.Share(), face.rounding, face.weight, glyph});
    Entry& entry = place->second;
    if (!isNew) return entry;

    const DistanceField field = DistanceField::Of(face, glyph);
    // The empty entry stays in the map, so a blank glyph is not rasterised again.
    if (field.pixels.empty()) return entry;
    const Vec2i corner = Reserve(field.size);
    _pages.back().Write(corner, field.size, field.pixels);
    const Rect uv{Vec2(corner) / float{PAGE_SIDE}, Vec2(corner + field.size) / float{PAGE_SIDE}};
    // Entries point at their page, so pages must keep their address when more are added.
    return entry = {&_pages.back(), uv, field.bounds};
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    // At x 1000 a glyph 40 wide would end at 1040, past 1024, so it starts a row below the tallest
    // glyph of this one.
    if (_cursor.x + size.x > PAGE_SIDE) {
        _cursor = {0, _cursor.y + _rowHeight};
        _rowHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > PAGE_SIDE) {
        _pages.emplace_back(Vec2i(PAGE_SIDE), Texture::Format::DistanceField);
        _cursor = Vec2i(0);
        _rowHeight = 0;
    }
    const Vec2i corner = _cursor;
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return corner;
}

}  // namespace vx
