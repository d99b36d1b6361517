/*
 * Finds an element's own rectangle and the upright box that it fills after a transform.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/canvas/RectTransform.h"

namespace vx {

Rect CanvasState::Bounds(const Rect& local) const {
    const Vec2 center = TransformPoint(matrix, Vec3(local.Center(), 0));
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    // A square of 100 turned by 45 degrees gets 35.4 from each column, so it reaches 70.7.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

Rect CanvasElement::LocalRect() const {
    return RectTransform::RectOf(&GetObject());
}

}  // namespace vx
