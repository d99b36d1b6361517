#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vx {

class FontFace;

/// Faces that stand in for one another, and the style they are drawn in. Lengths are in ems.
class Font final : public DataAsset {
public:
    struct Face {
        /// Loaded when a character first gets this far down the list.
        Asset<FontFace> face;
        /// The radius its corners are rounded to. Strokes thinner than twice this would vanish.
        float rounding = 0;
        /// How far its strokes are thickened on each side.
        float weight = 0;
        /// It only serves code points below this.
        int below = 0x110000;

        void Describe(Fields& f);
    };

    /// Each character is taken from the first that has it.
    std::vector<Face> faces;
    /// Added to the weight of every face.
    float weight = 0;
    /// Added after every character.
    float spacing = 0;
    /// The outline's width; 0 for a plain font.
    float outline = 0;
    Color outlineColor = BLACK;
    /// Where the outlined shape is drawn once more, behind the rest; zero for no shadow.
    Vec2 shadow{0};
    /// What the colour names in markup mean in this font, where the pure colour would not read well.
    std::map<std::string, Color> colors;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Null when no face has the character.
    const Face* FaceFor(char32_t code) const;
    bool HasGlyph(char32_t code) const { return FaceFor(code) != nullptr; }
};

}  // namespace vx
