/*
 * Adds the style's settings straight to the Fields it is given, so those of a text block stand
 * beside its text, not in a group of their own.
 */
#include "engine/text/TextStyle.h"

#include "engine/fields/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/SpriteSet.h"

namespace vx {

void TextStyle::Describe(Fields& f) {
    f.Add("font", font);
    f.Add("sprites", sprites);
    f.Add("size", size);
    f.Add("minSize", minSize);
    f.Add("lineHeight", lineHeight);
    f.Add("align", align);
    f.Add("verticalAlign", verticalAlign);
    f.Add("wrap", wrap);
    f.Add("literal", literal);
}

}  // namespace vx
