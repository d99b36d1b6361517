/*
 * Keeps the list of live markers and points the home screen's arrow at one of them. Markers join
 * and leave through Register and Remove, and the late update passes on the one that has been
 * listed longest. Nothing is drawn until SetCanDraw turns it on.
 */
#include "ui/markers/OffscreenMarkersCameraScript.h"

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "ui/markers/OffscreenMarker.h"

namespace vx {

namespace {

constexpr float JUST_IN_FRONT = 0.00001f;

void Indicate(const Object* target) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (gui && gui->homeScreen) gui->homeScreen->SetIndicatorPosition(target);
}

}  // namespace

VX_REGISTER(OffscreenMarkersCameraScript);

Ref<OffscreenMarkersCameraScript> OffscreenMarkersCameraScript::Instance() {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    auto* tracker = camera->GetObject().Get<OffscreenMarkersCameraScript>();
    return tracker ? *tracker : camera->GetObject().Add<OffscreenMarkersCameraScript>();
}

void OffscreenMarkersCameraScript::SetCanDraw(bool canDraw) {
    _canDraw = canDraw;
    // Needed because the late update stops passing targets on, and the arrow would keep its last
    // one.
    if (!canDraw) Indicate(nullptr);
}

void OffscreenMarkersCameraScript::Register(OffscreenMarker& marker) {
    if (std::ranges::count(_trackedObjects, Ref(marker)) == 0) {
        _trackedObjects.emplace_back(marker);
        return;
    }
    Log::Warning("OffscreenMarkers: The tracked objects list already contains {}", marker.GetObject().FullName());
}

void OffscreenMarkersCameraScript::Remove(OffscreenMarker& marker) {
    if (std::erase(_trackedObjects, Ref(marker)) > 0) return;
    Log::Warning("OffscreenMarkers: The tracked objects list is not contained {}", marker.GetObject().FullName());
}

void OffscreenMarkersCameraScript::OnLateUpdate() {
    if (!_canDraw) return;
    // Markers destroyed without leaving are dropped first, so that front() is safe to dereference.
    std::erase_if(_trackedObjects, [](const auto& marker) { return !marker; });
    Indicate(_trackedObjects.empty() ? nullptr : &_trackedObjects.front()->GetObject());
}

bool OffscreenMarkersCameraScript::IsVisible(const Object& object) const {
    const View view = GetObject().Require<Camera>().GetView();
    // An object with no meshes counts as not visible.
    return std::ranges::any_of(object.GetAllInChildren<MeshRenderer>(),
                               [&](const MeshRenderer* mesh) { return view.Sees(mesh->WorldBounds()); });
}

Vec3 OffscreenMarkersCameraScript::FixBehindCamera(const Vec3& point) const {
    const Vec3 forward = GetObject().Forward();
    const float depth = glm::dot(point - Position(), forward);
    if (depth > 0) return point;
    // Adding twice the depth mirrors the point: with the camera at the origin facing +z, (3, 0,
    // -4) has depth -4 and becomes (3, 0, 4). At depth 0 that would add nothing, so a tiny step
    // takes it off the camera's plane.
    return point + forward * (depth == 0 ? JUST_IN_FRONT : -2 * depth);
}

}  // namespace vx
