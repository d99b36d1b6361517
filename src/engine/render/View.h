#pragma once

#include <array>

#include "engine/render/Bounds.h"

namespace vx {

/// A point of view, and the picture it fills.
class View {
public:
    View(const Vec3& position, const Quat& rotation, const Mat4& projection, Vec2i size);

    Vec3 position;
    Quat rotation;
    /// From the world to the cube from -1 to 1.
    Mat4 viewProjection;
    /// In pixels.
    Vec2i size;

    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    /// False only when the box is certainly out of sight.
    bool Sees(const Bounds& bounds) const;
    /// How far a point lies in front.
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, rotation * FORWARD); }
    /// About how many pixels across the box shows at most; without limit when it reaches the camera.
    float PixelSizeOf(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> _planes;
    /// Pixels for each unit of height at a depth of 1, or at any depth when orthographic.
    float _focalPixels;
    bool _isPerspective;
};

}  // namespace vx
