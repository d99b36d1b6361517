#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {

void Graphic::Describe(Fields& f) {
    f.Add("color", _color);
    f.Add("touchTarget", touchTarget);
    f.Operation("SetColor", this, &Graphic::SetColor);
}

void Graphic::OnFilled(const Component*) {
    // With a rectangle of its own it turns and scales about its middle, not about its parent's pivot.
    RectTransform::Of(GetObject());
}

}  // namespace vx
