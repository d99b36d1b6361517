/*
 * Turns the box, sphere and capsule settings into world volumes and keeps physics informed of
 * them. Each shape's Scaled gives only its extents; WorldVolume adds the center and axes. Enabling
 * adds the collider to Physics, disabling removes it, and Reshaped refits one that has a body.
 */
#include "engine/physics/Collider.h"

#include "engine/fields/Fields.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/Physics.h"

namespace vx {

VX_REGISTER(BoxCollider);
VX_REGISTER(SphereCollider);
VX_REGISTER(CapsuleCollider);

Collider::Collider() = default;
Collider::~Collider() = default;  // NOLINT(clang-analyzer-cplusplus.NewDelete): see Collider::Body::shape.

void Collider::Describe(Fields& f) {
    f.Add("isTrigger", isTrigger);
    f.Add("owner", owner);
    f.Add("center", _center);
}

Volume Collider::WorldVolume() const {
    // Mirroring makes a scale negative, but extents must not be.
    Volume volume = Scaled(glm::abs(GetObject().Scale()));
    volume.center = GetObject().ToWorld(_center);
    volume.axes = glm::mat3_cast(GetObject().Rotation());
    return volume;
}

void Collider::OnEnable() {
    Service<Physics>().Add(*this);
}
void Collider::OnDisable() {
    Service<Physics>().Remove(*this);
}

void Collider::Reshaped() {
    if (_body) Service<Physics>().Refit(*this);
}

void BoxCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f.Add("size", _size);
}

Volume BoxCollider::Scaled(const Vec3& scale) const {
    return {.halfExtents = glm::abs(_size) * scale * 0.5f};
}

void SphereCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f.Add("radius", _radius);
}

Volume SphereCollider::Scaled(const Vec3& scale) const {
    // A sphere stays round, so the largest scale counts: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& f) {
    Collider::Describe(f);
    f.Add("radius", _radius);
    f.Add("height", _height);
    f.Add("direction", _direction);
}

Volume CapsuleCollider::Scaled(const Vec3& scale) const {
    // Keeps a direction outside the three axes from indexing past the vector.
    const int axis = std::clamp(static_cast<int>(_direction), 0, 2);
    Volume volume{.radius = _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3])};
    // Half the straight part, without the caps: height 1 and radius 0.2 give 0.3. A height below
    // twice the radius leaves a sphere.
    volume.halfExtents[axis] = std::max(_height * scale[axis] / 2 - volume.radius, 0.0f);
    return volume;
}

}  // namespace vx
