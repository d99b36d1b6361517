/*
 * Scales the object within its limits while the pinched point stays in place, then stops any
 * scroll view around it and reports the change.
 */
#include "engine/canvas/PinchZoom.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScrollView.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(PinchZoom);

void PinchZoom::Describe(Fields& f) {
    f.Add("minScale", minScale);
    f.Add("maxScale", maxScale);
    f.Add("onScaleChanged", onScaleChanged);
}

void PinchZoom::Validate() const {
    Expect(minScale > 0 && minScale <= maxScale, "'minScale' must lie between 0 and 'maxScale'");
}

void PinchZoom::OnPinch(Vec2 center, float factor) {
    Object& object = GetObject();
    const float scale = std::clamp(object.LocalScale().x * factor, minScale, maxScale);
    // At a limit the clamped scale equals the present one, so nothing moves and no event is
    // raised.
    if (scale == object.LocalScale().x) return;
    const Vec3 spot(Canvas::ScreenToLocal(object, center), 0);
    // Must be taken before scaling; the object then moves back by however far this spot has
    // shifted.
    const Vec3 before = object.ToWorld(spot);
    object.SetLocalScale({scale, scale, 1});
    object.SetPosition(object.Position() + before - object.ToWorld(spot));
    if (auto* view = object.GetInParents<ScrollView>()) view->StopMovement();
    onScaleChanged.Raise();
}

}  // namespace vx
