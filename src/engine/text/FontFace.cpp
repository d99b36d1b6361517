/*
 * Opens one font file with two libraries: HarfBuzz maps characters to glyphs and places them, and
 * FreeType draws the glyphs. The ids that Shape returns can go straight to Rasterize, because both
 * libraries number glyphs as the file does. Both read from _bytes without copying, so the bytes
 * must outlive the handles and never change.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "base/Error.h"

namespace vx {
namespace {

// The function that frees the handle is part of the type, so the pointer needs no room for a
// deleter.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

constexpr int UNITS_PER_EM = 4096;
/// Each letter keeps a glyph of its own, so that it can be coloured and revealed by itself.
constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

}  // namespace

// The order counts: members are destroyed last to first, and the FreeType face must go before its
// library, which would otherwise free it too.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

std::shared_ptr<FontFace> FontFace::Load(const std::string& bytes) {
    return std::make_shared<FontFace>(bytes);
}

FontFace::FontFace(std::string bytes) : _bytes(std::move(bytes)), _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    Expect(FT_Init_FreeType(&library) == 0, "cannot start the font library");
    // Handed over at once, so that the library is released if a later step throws.
    _handles->library.reset(library);
    FT_Face outlines = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
    Expect(FT_New_Memory_Face(library, data, static_cast<FT_Long>(_bytes.size()), 0, &outlines) == 0, "is no font");
    _handles->outlines.reset(outlines);

    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(_bytes.data(), static_cast<unsigned>(_bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // The blob and the face can be let go at the end of the constructor, as the HarfBuzz font
    // keeps its own references to them.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    _handles->shaper.reset(hb_font_create(tables.get()));
    hb_font_set_scale(_handles->shaper.get(), UNITS_PER_EM, UNITS_PER_EM);
}

// Defined here because Handles is an incomplete type in the header.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), code, &glyph);
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view run) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index is passed as the cluster, which is how each glyph finds its way back to its
    // character.
    for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would come from the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, so this finds the script and leaves the direction and
    // language alone.
    hb_buffer_guess_segment_properties(buffer.get());
    // Characters that are never drawn, such as a break between words, give no glyph.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(_handles->shaper.get(), buffer.get(), &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // An advance of 2048 units becomes 2048 / 4096 = 0.5 em. It travels as z, and x and y are
        // the offset.
        const Vec3 ems = Vec3(places[i].x_offset, places[i].y_offset, places[i].x_advance) / float{UNITS_PER_EM};
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), ems.z, Vec2(ems)});
    }
    return glyphs;
}

FontFace::Coverage FontFace::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = _handles->outlines.get();
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) return {};
    // Rendering in the default mode gives one byte of coverage per pixel, and bitmaps embedded in
    // the font are passed over in favour of the outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}, {}};
    for (int y = 0; y < coverage.size.y; ++y) {
        // Rows are copied one by one since the pitch may exceed the width. The copy is needed
        // because the next glyph loaded reuses FreeType's buffer.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + bitmap.width);
    }
    return coverage;
}

}  // namespace vx
