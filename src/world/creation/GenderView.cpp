/*
 * Turns a press on the canvas picture into a ray from the stage camera, and raises the event when
 * that ray first meets this object's own collider.
 */
#include "world/creation/GenderView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasProbe.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace vx {

VX_REGISTER(GenderView);

void GenderView::Describe(Fields& f) {
    f.Add("eMouseDown", eMouseDown);
    f.Require("viewCamera", viewCamera);
    f.Require("picture", picture);
}

void GenderView::OnUpdate() {
    for (const TouchEvent& touch : Service<Input>().touches) {
        if (touch.kind == TouchEvent::Kind::Down && IsPressed(touch.position)) eMouseDown.Raise();
    }
}

bool GenderView::IsPressed(Vec2 screenPoint) const {
    // Only a Control on top blocks the press; other canvas objects, such as the picture, let it
    // through.
    const Object* covering = CanvasProbe::Hit(screenPoint);
    if (!picture->IsActiveInHierarchy() || (covering && covering->Get<Control>())) return false;
    const Rect shown = RectTransform::RectOf(&picture->GetObject());
    // From 0 to 1 across the picture. Its centre gives (0.5, 0.5), which on a 512 by 256 camera is
    // pixel (256, 128).
    const Vec2 share = (Canvas::ScreenToLocal(picture->GetObject(), screenPoint) - shown.min) / shown.Size();
    if (share.x < 0 || share.y < 0 || share.x > 1 || share.y > 1) return false;
    const auto hit = Physics::Raycast(viewCamera->ScreenRay(share * Vec2(viewCamera->PixelSize())), viewCamera->farClip,
                                      viewCamera->layers);
    return hit && &hit->collider->GetObject() == &GetObject();
}

}  // namespace vx
