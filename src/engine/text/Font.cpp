/*
 * Reads and checks a font's settings and picks the face that draws a character.
 */
#include "engine/text/Font.h"

#include "engine/fields/Fields.h"
#include "engine/text/DistanceField.h"
#include "engine/text/FontFace.h"

namespace vx {

VX_REGISTER(Font);

void Font::Face::Describe(Fields& f) {
    f.Require("face", face);
    f.Add("rounding", rounding);
    f.Add("weight", weight);
    f.Add("below", below);
}

void Font::Describe(Fields& f) {
    f.Require("faces", faces);
    f.Add("weight", weight);
    f.Add("spacing", spacing);
    f.Add("outline", outline);
    f.Add("outlineColor", outlineColor);
    f.Add("shadow", shadow);
    f.Add("colors", colors);
}

void Font::Validate() const {
    Expect(!faces.empty(), "a font needs a face");
    // REACH is 9 / 48 = 0.1875 em, beyond which the distance field no longer tells distances
    // apart.
    Expect(weight + outline < DistanceField::REACH, "weight and outline must stay below {}", DistanceField::REACH);
}

const Font::Face* Font::FaceFor(char32_t code) const {
    for (const Face& entry : faces) {
        // The limit is exclusive and tested first, so a face is not touched for characters beyond
        // it.
        if (code < static_cast<char32_t>(entry.below) && entry.face->Has(code)) return &entry;
    }
    return nullptr;
}

}  // namespace vx
