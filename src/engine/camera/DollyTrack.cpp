/*
 * Evaluates a smooth curve through a list of points at a fractional position, for
 * VirtualCamera::Track to place its object by.
 */
#include "engine/camera/DollyTrack.h"

#include <glm/gtx/spline.hpp>

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(DollyTrack);

void DollyTrack::Describe(Fields& f) {
    f.Require("points", points);
    f.Add("pathPosition", pathPosition);
}

void DollyTrack::Validate() const {
    Expect(points.size() >= 2, "a track needs two points or more");
}

Vec3 DollyTrack::Point() const {
    if (points.empty()) return Vec3(0);
    const int last = static_cast<int>(points.size()) - 1;
    const float position = std::clamp(pathPosition, 0.0f, static_cast<float>(last));
    // Steps past either end repeat the end point: with three points and a position of 0.5 the
    // spline gets points 0, 0, 1 and 2.
    const auto point = [&](int step) { return points[std::clamp(FloorToInt(position) + step, 0, last)]; };
    return glm::catmullRom(point(-1), point(0), point(1), point(2), glm::fract(position));
}

}  // namespace vx
