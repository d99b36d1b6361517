/*
 * Turns a list of points into knots for the ribbon to be drawn through.
 */
#include "engine/render/LineRenderer.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(LineRenderer);

void LineRenderer::Describe(Fields& f) {
    Ribbon::Describe(f);
    f.Add("points", points);
    f.Add("worldSpace", worldSpace);
}

void LineRenderer::Draw(DrawQueue& queue) {
    std::vector<Knot> knots;
    for (const Vec3& point : points) {
        // The knots so far give this point's index: of 5 points, the second is 1/4 along.
        const float along = InverseLerp(0, static_cast<float>(points.size() - 1), static_cast<float>(knots.size()));
        knots.push_back({worldSpace ? point : GetObject().ToWorld(point), along});
    }
    DrawThrough(knots, queue);
}

}  // namespace vx
