#include "engine/render/View.h"

namespace vx {

View::View(const Vec3& position, const Quat& rotation, const Mat4& projection, Vec2i size)
    : position(position),
      rotation(rotation),
      viewProjection(projection * glm::mat4_cast(glm::conjugate(rotation)) * Trs(-position, NO_ROTATION, Vec3(1))),
      size(size) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace vx
