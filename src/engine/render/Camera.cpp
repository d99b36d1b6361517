/*
 * Lists enabled cameras with the RenderStage and converts between world and screen points.
 * WorldToScreen and ScreenToWorld both scale by HalfExtent at the point's depth, which makes them
 * each other's inverse, and ScreenRay is built from the latter.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/fields/Fields.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderStage.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

constexpr float TINY = 1e-5f;

}  // namespace

VX_REGISTER(Camera);

void Camera::Describe(Fields& f) {
    f.Add("fieldOfView", fieldOfView);
    f.Add("orthographic", orthographic);
    f.Add("orthographicSize", orthographicSize);
    f.Add("nearClip", nearClip);
    f.Add("farClip", farClip);
    f.Add("layers", layers);
    f.Add("clear", clear);
    f.Add("background", background);
    f.Add("sky", sky);
    f.Add("target", target);
    f.Add("order", order);
    f.Add("shadows", shadows);
    f.Add("isMain", isMain);
}

void Camera::Validate() const {
    // A perspective projection needs a near plane in front of the eye; an orthographic one may
    // start at 0 or behind it.
    Expect(nearClip < farClip && (orthographic || nearClip > 0), "nearClip must lie between 0 and farClip");
    Expect(fieldOfView > 0 && fieldOfView < 180, "fieldOfView must lie between 0 and 180");
}

void Camera::OnEnable() {
    Service<RenderStage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderStage>().cameras, this);
}

Camera* Camera::Main() {
    // OnEnable appends, so the search runs from the back to meet the latest camera first.
    const auto& cameras = Service<RenderStage>().cameras;
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return c->isMain && !c->target; });
    return found == cameras.rend() ? nullptr : *found;
}

Vec2i Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Converted to floats first, as whole division would make 1920 by 1080 an aspect of 1.
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent(float depth, float aspect) const {
    const float height = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    // At 60 degrees and depth 10 the height is about 5.77. A height near 0 is replaced so that
    // WorldToScreen can divide by it at the camera's own depth.
    return Vec2(aspect, 1) * (std::abs(height) < TINY ? TINY : height);
}

View Camera::GetView(Vec2i size) const {
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Vec2 half = HalfExtent(nearClip, aspect);
    const Mat4 projection = orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                         : glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
    return {Position(), GetObject().Rotation(), projection, size};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    // The conjugate is the inverse of a unit rotation, so this is the point as the camera sees it.
    const Vec3 local = glm::conjugate(GetObject().Rotation()) * (point - Position());
    // Dividing gives -1 to 1 across the picture, then 0 to its size in pixels: the middle of a
    // width of 1920 lands on 960.
    return {(Vec2(local) / HalfExtent(local.z, Aspect()) + 1.0f) * 0.5f * Vec2(PixelSize()), local.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f) * HalfExtent(point.z, Aspect());
    return Position() + GetObject().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // Joining the same pixel at two depths serves both projections: such rays are parallel in an
    // orthographic view and fan out in perspective.
    return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

}  // namespace vx
