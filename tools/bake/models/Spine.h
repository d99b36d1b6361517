#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vx::bake {

/// A point of a drawn curve, which bends smoothly through it unless it is sharp.
struct Knot {
    Vec3 position{0};
    bool isSharp = false;
};

/// Many points along the curve through the knots. A closed curve ends with its first point.
std::vector<Vec3> TraceCurve(const std::vector<Knot>& knots, bool isClosed);

/// The indices of the fewest points that keep a line within the tolerance of all of them.
std::vector<std::size_t> Simplify(const std::vector<Vec4>& points, float tolerance);

/// The rotation whose y is `axis` and whose z is as near to `face` as it can be.
Quat AlongAxis(const Vec3& axis, const Vec3& face = FORWARD);

/// The line that a shape's axis follows. Shapes are made straight, standing on the origin, and then laid along it.
class Spine {
public:
    /// Runs smoothly through at least two points. At its start the shape's z looks towards `face`.
    Spine(const std::vector<Knot>& knots, const Vec3& face);

    float Length() const { return _stations.back().distance; }
    bool IsStraight() const { return _stations.size() == 2; }
    /// Where a point of the straight shape ends up. Beyond its ends the spine goes straight on.
    Vec3 Bend(const Vec3& point) const;
    /// The point of the line at a fraction of its length.
    Vec3 At(float along) const { return Bend({0, along * Length(), 0}); }

private:
    struct Station {
        Vec3 position;
        Quat rotation;
        float distance;
    };

    std::vector<Station> _stations;
};

}  // namespace vx::bake
