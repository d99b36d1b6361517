/*
 * Compares the two rectangles each frame and scales by the tighter ratio: 200 by 100 in a room of
 * 100 by 100 gives 0.5.
 */
#include "engine/canvas/FitInside.h"

#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FitInside);

void FitInside::Describe(Fields& f) {
    f.Add("margin", margin);
    f.Add("maxScale", maxScale);
}

void FitInside::Refresh() {
    const Rect own = LocalRect();
    const Rect room = margin.Shrink(RectTransform::RectOf(GetObject().Parent()));
    // Avoids dividing by zero; the last scale stays.
    if (own.IsEmpty() || room.IsEmpty()) return;
    const Vec2 ratio = room.Size() / own.Size();
    const float scale = std::min({ratio.x, ratio.y, maxScale});
    if (std::exchange(_scale, scale) != scale) GetObject().SetLocalScale(scale);
}

}  // namespace vx
