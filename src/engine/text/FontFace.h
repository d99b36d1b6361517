#pragma once

#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/math/Math.h"

namespace vx {

/// One font file. Lengths are in ems, y up.
class FontFace : public Resource {
public:
    static constexpr std::string_view EXTENSION = ".face";
    static std::shared_ptr<FontFace> Load(const std::string& bytes);

    struct Glyph {
        std::uint32_t id = 0;
        /// The index of the first code point it stands for. Marks share that of their letter.
        int cluster = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    /// How much of each pixel a glyph covers. Rows run from the top.
    struct Coverage {
        Vec2i size{0};
        /// In pixels from the pen.
        Vec2i topLeft{0};
        std::vector<std::uint8_t> pixels;
    };

    explicit FontFace(std::string bytes);
    ~FontFace() override;

    bool Has(char32_t code) const;
    /// The glyphs of a run of left-to-right text in one script.
    std::vector<Glyph> Shape(std::u32string_view run) const;
    /// Empty for a blank or damaged glyph.
    Coverage Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;

    std::string _bytes;
    std::unique_ptr<Handles> _handles;
};

}  // namespace vx
