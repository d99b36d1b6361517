/*
 * Joins a canvas graphic to a text block: the graphic's colour goes into drawing, and a changed
 * text or style invalidates the object's layout.
 */
#include "engine/text/Label.h"

#include "engine/canvas/LayoutRule.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Label);

void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    DescribeText(f);
}

void Label::Draw(Painter& painter, const Rect& rect) const {
    DrawText(painter, rect, GetColor());
}

void Label::OnTextChanged() {
    LayoutRule::Invalidate(GetObject());
}

}  // namespace vx
