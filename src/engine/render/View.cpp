/*
 * Derives the six planes of the visible volume from the combined matrix, and uses them to cull
 * boxes and the projection to judge their size on screen.
 */
#include "engine/render/View.h"

namespace vx {

View::View(const Vec3& position, const Quat& rotation, const Mat4& projection, Vec2i size)
    : position(position),
      rotation(rotation),
      viewProjection(projection * glm::mat4_cast(glm::conjugate(rotation)) * Trs(-position, NO_ROTATION, Vec3(1))),
      size(size),
      _focalPixels(projection[1][1] * static_cast<float>(size.y) / 2),
      _isPerspective(projection[3][3] == 0) {
    // Clip space keeps -w <= x <= w, and likewise y and z, so the last row plus or minus another
    // gives a plane that is positive inside.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto plane = static_cast<std::size_t>(axis) * 2;
        _planes[plane] = rows[3] + rows[axis];
        _planes[plane + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner that lies furthest inside the plane; if even that is negative, the
        // whole box is out.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

float View::PixelSizeOf(const Bounds& bounds) const {
    // By its diagonal, so that a body lying down or seen from above counts as large as one standing, and from its near
    // side.
    const float extent = glm::length(bounds.Size()) * _focalPixels;
    if (!_isPerspective) return extent;
    const float depth = DepthOf(bounds.Center()) - glm::length(bounds.Size()) / 2;
    // With 1000 focal pixels, a box of diagonal 2 centred at depth 11 has its near side at 10 and
    // shows 200 pixels.
    return depth > 0 ? extent / depth : std::numeric_limits<float>::infinity();
}

}  // namespace vx
