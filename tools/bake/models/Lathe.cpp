/*
 * Makes round shapes by spinning a line about the y axis. Profile::Of picks the builder for the
 * shape's kind, which samples the line densely from bottom to top, and then applies flatness and
 * cuts. Spin thins those points to the rings that matter, chooses a number of sides and joins
 * neighbouring rings with quads. The spine affects which rings are kept, while the surface itself
 * comes out straight.
 */
#include "bake/models/Lathe.h"

#include "bake/models/Outlines.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

constexpr int SAMPLES = 48;
constexpr int CAP_SAMPLES = 8;
/// The crease angle of shapes with edges needs this many sides to leave them round.
constexpr int LEAST_SIDES_WITH_EDGES = 8;

/// How far the edge of a circle lies from its centre once it is pushed towards a square.
float Squared(float angle, float square) {
    // The edge is a superellipse. A square of 0 gives power 2, a plain circle; 1 gives power 10,
    // which pushes the diagonal out to about 1.32; -1 gives about 1.11, which pulls it in to about
    // 0.76. The clamp keeps the divisor above 0.
    const float power = 2 / (1 - 0.8f * std::clamp(square, -1.0f, 1.0f));
    return std::pow(std::pow(std::abs(std::cos(angle)), power) + std::pow(std::abs(std::sin(angle)), power),
                    -1 / power);
}

/// Angles start at the bottom and go out and up.
void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps, float square = 0) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(from + (to - from) * i / steps);
        const Vec2 point = centre + radii * Vec2(std::sin(angle), -std::cos(angle)) * Squared(angle, square);
        // Rounding can put a point that belongs on the axis slightly past it, and a torus with a
        // tube wider than its ring crosses it outright; both are held at radius 0.
        profile.points.emplace_back(std::max(point.x, 0.0f), point.y);
    }
}

template <class Radius>
void AddSide(Profile& profile, float from, float to, Radius radiusAt) {
    // The counter is a float so that i / SAMPLES is not a whole-number division.
    for (float i = 0; i <= SAMPLES; ++i)
        profile.points.emplace_back(radiusAt(i / SAMPLES), Lerp(from, to, i / SAMPLES));
}

Profile Ball(const Shape& shape, std::optional<float> length) {
    const std::vector<float> radii = Numbers(shape.form);
    const float height = length ? *length / 2 : radii[radii.size() > 1];
    // With a length, the second of two numbers is the depth instead of the half-height. So [0.5,
    // 0.2] alone is a ball 0.4 high, but with a length it is one with a flatness of 0.4.
    const bool givesDepth = radii.size() == 3 || (radii.size() == 2 && length);
    Profile profile{.length = 2 * height, .flatness = givesDepth ? radii.back() / radii[0] : 1};
    AddArc(profile, {0, height}, {radii[0], height}, 0, 180, SAMPLES, shape.square);
    return profile;
}

Profile Cylinder(const Shape& shape, std::vector<float> radii, float length) {
    Profile profile{.points = {{0, 0}}, .length = length};
    // The rounding may not exceed the radius or half the length, or the arcs would cross the axis
    // or each other.
    const float low = std::min({shape.round, radii.front(), length / 2});
    const float high = std::min({shape.round, radii.back(), length / 2});
    AddArc(profile, {radii.front() - low, low}, Vec2(low), 0, 90, CAP_SAMPLES);
    AddSide(profile, low, length - high, [&](float t) { return SmoothValue(radii, t); });
    AddArc(profile, {radii.back() - high, length - high}, Vec2(high), 90, 180, CAP_SAMPLES);
    profile.points.emplace_back(0, length);
    return profile;
}

Profile Drop(const Shape& shape, float radius, float length) {
    Profile profile{.length = length};
    const float widest = Clamp01(shape.fat) * length;
    AddArc(profile, {0, widest}, {radius, widest}, 0, 90, SAMPLES / 2);
    // The slope is 0 where the side begins, so it continues the arc without a kink. Halfway up,
    // the radius is still about 0.71 of the full one.
    AddSide(profile, widest, length, [&](float t) { return radius * (1 - std::pow(t, 1.8f)); });
    return profile;
}

// The round ends lie beyond the length: the points run from minus the first radius to the length
// plus the last one. Cuts are still measured by the length alone.
Profile Tube(const std::vector<float>& radii, float length) {
    Profile profile{.length = length};
    AddArc(profile, {0, 0}, Vec2(radii.front()), 0, 90, CAP_SAMPLES);
    AddSide(profile, 0, length, [&](float t) { return SmoothValue(radii, t); });
    AddArc(profile, {0, length}, Vec2(radii.back()), 90, 180, CAP_SAMPLES);
    return profile;
}

Profile Torus(const std::vector<float>& radii) {
    Expect(radii.size() >= 2, "a torus is [ring radius, tube radius]");
    Profile profile{.length = 2 * radii.back()};
    // A full turn from the bottom, out, up and back along the inside. A third number sets the
    // tube's half-height apart from its half-width.
    AddArc(profile, {radii[0], radii.back()}, {radii[1], radii.back()}, 0, 360, SAMPLES);
    return profile;
}

Profile Drawn(const Shape& shape, std::optional<float> length) {
    Profile profile;
    std::vector<Vec3> points = TraceCurve(Knots(shape.form, shape.sharp), false);
    // The line must run upwards to keep the outside on its right.
    if (points.front().y > points.back().y) std::ranges::reverse(points);
    const float height = std::ranges::max(points, {}, &Vec3::y).y;
    Expect(height > 0, "a lathe's heights go up from 0");
    profile.length = length.value_or(height);
    // Stretches heights and leaves radii alone: a line drawn 0.5 high with a length of 2 has its
    // heights multiplied by 4.
    const float stretch = profile.length / height;
    profile.points.emplace_back(0, points.front().y * stretch);
    for (const Vec3& point : points) profile.points.emplace_back(std::max(point.x, 0.0f), point.y * stretch);
    profile.points.emplace_back(0, points.back().y * stretch);
    return profile;
}

Profile WholeProfile(const Shape& shape, std::optional<float> length) {
    // A lathe's form holds knots, not a list of radii, so it has to leave before Numbers is read.
    if (shape.kind == ShapeKind::Lathe) return Drawn(shape, length);
    const std::vector<float> radii = Numbers(shape.form);
    Expect(std::ranges::min(radii) >= 0 && std::ranges::max(radii) > 0, "a radius must be above 0");
    if (shape.kind == ShapeKind::Ball) return Ball(shape, length);
    if (shape.kind == ShapeKind::Torus) return Torus(radii);
    Expect(length.has_value(), "it needs 'to', 'path' or 'length'");
    switch (shape.kind) {
        case ShapeKind::Cylinder: return Cylinder(shape, radii, *length);
        case ShapeKind::Cone: return Cylinder(shape, {radii[0], 0}, *length);
        case ShapeKind::Drop: return Drop(shape, radii[0], *length);
        default: return Tube(radii, *length);
    }
}

/// Drops what lies on one side of a height and closes the cut with a disc.
void CutOff(Profile& profile, float height, float keptSide) {
    // A keptSide of 1 keeps what is above the height, -1 what is below. A new point is put in
    // where a stretch strictly crosses the height; a point exactly on it is kept as it is and not
    // doubled. The last point is paired with itself and cannot cross.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < profile.points.size(); ++i) {
        const Vec2 point = profile.points[i];
        const Vec2 next = profile.points[std::min(i + 1, profile.points.size() - 1)];
        if ((point.y - height) * keptSide >= 0) kept.push_back(point);
        if ((point.y - height) * (next.y - height) < 0)
            kept.push_back(Lerp(point, next, InverseLerp(point.y, next.y, height)));
    }
    // The profile runs upwards, so the disc's centre goes first when the bottom was cut away and
    // last when the top was.
    kept.insert(keptSide > 0 ? kept.begin() : kept.end(), Vec2(0, height));
    profile.points = kept;
}

int SideCount(const Shape& shape, float radius, float tolerance) {
    if (shape.sides > 0) return std::max(3, shape.sides);
    const bool hasEdges =
        shape.kind == ShapeKind::Cylinder || shape.kind == ShapeKind::Cone || shape.kind == ShapeKind::Lathe;
    const int sides = std::max(SidesFor(radius, tolerance), hasEdges ? LEAST_SIDES_WITH_EDGES : 0);
    // Ribs and zigzags need a line of corners on each of their peaks and troughs.
    int multiple = sides > 7 ? 2 : 1;
    if (shape.square > 0) multiple = 8;
    if (shape.zigzag.x >= 1) multiple = 2 * RoundToInt(shape.zigzag.x);
    if (shape.ribs.x >= 1) multiple = (sides > 2 * shape.ribs.x ? 4 : 2) * RoundToInt(shape.ribs.x);
    // Rounds up to the multiple. With 5 ribs, 12 sides become 20, while 9 sides become 10. Ribs
    // take precedence over zigzags, and those over squareness, whose multiple of 8 puts a corner
    // on each diagonal.
    return (sides + multiple - 1) / multiple * multiple;
}

}  // namespace

Profile Profile::Of(const Shape& shape, std::optional<float> length) {
    Profile profile = WholeProfile(shape, length);
    profile.flatness *= shape.flat;
    // Both cuts are shares of the uncut length: 0.25 and 0.75 of a length of 2 keep the heights
    // from 0.5 to 1.5.
    if (shape.cut.x > 0) CutOff(profile, shape.cut.x * profile.length, 1);
    if (shape.cut.y < 1) CutOff(profile, shape.cut.y * profile.length, -1);
    return profile;
}

Surface Spin(const Shape& shape, const Profile& profile, const Spine& spine, float tolerance) {
    const float widest = std::ranges::max(profile.points, {}, &Vec2::x).x;
    std::vector<Vec4> trace;
    // Each entry joins the bent axis point with the radius, so a ring is kept where the spine
    // curves even if the radius does not change.
    for (const Vec2& point : profile.points) trace.emplace_back(spine.Bend({0, point.y, 0}), point.x);
    const std::vector<std::size_t> rings = Simplify(trace, std::min(tolerance * 1.5f, widest / 4));
    const int sides = SideCount(shape, widest * std::max(1.0f, profile.flatness), tolerance);

    const auto corner = [&](std::size_t ring, int side) {
        const Vec2 point = profile.points[rings[ring]];
        // around reaches 1 at the last side, while the angle wraps to that of side 0. The seam's
        // positions therefore match exactly, yet its two edges keep different values of around.
        const float around = static_cast<float>(side) / sides;
        // The seam is at the back. A prism turns a flat side to the front.
        const float angle = 2 * PI * (side % sides + (shape.sides > 0 && sides % 2 == 0 ? 0.5f : 0)) / sides - PI;
        // Peaks lie where around * ribs.x is a whole number; halfway between them the radius
        // shrinks by the share ribs.y.
        const float rib = 1 - shape.ribs.y * (1 - std::abs(std::cos(PI * around * shape.ribs.x)));
        const float radius = point.x * rib * Squared(angle, shape.square);
        return Corner{.position = {radius * std::sin(angle), point.y, radius * std::cos(angle) * profile.flatness},
                      .around = around,
                      .out = point.x / widest};
    };
    Surface surface;
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            Face quad{corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side)};
            // Mirrored diagonals keep the two halves of a face alike.
            if (side >= sides / 2) std::ranges::rotate(quad, quad.begin() + 1);
            AddFace(surface, quad);
        }
    }
    return surface;
}

}  // namespace vx::bake
