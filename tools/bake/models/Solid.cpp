/*
 * Turns a parsed shape into a closed triangle surface in model space. Solid::Make joins the frame
 * with the shape's placement and calls Build, which makes a straight blank standing on the origin,
 * cuts it across, deforms it, lays it along a spine, moves it into the model and shades it. The
 * order matters: only corners move, so cuts come before bending, and the deformations need y to
 * run from 0 to the blank's length. The spine and matrix stay with the surface so that AxesAt can
 * find a frame along it later.
 */
#include "bake/models/Solid.h"

#include "bake/models/Lathe.h"
#include "bake/models/Outlines.h"
#include "engine/fields/Fields.h"

namespace vx::bake {
namespace {

// Crease angles in degrees, for SmoothNormals: faces that turn further than this from each other
// keep an edge. At 180 all faces at a corner blend, at 1 practically only those in one plane.
constexpr float NO_CREASE = 180;
constexpr float EDGE_CREASE = 50;
constexpr float PRISM_CREASE = 25;
constexpr float FACET_CREASE = 1;
constexpr float TWIST_PER_SLICE = 25;

/// A straight surface that stands on the origin, and its height.
struct Blank {
    Surface surface;
    float length = 0;
};

// Gives nothing when there is no path, no 'to' and no length, since the size must then come from
// the form. Without 'from' and 'to' the line is centred on the origin: a length of 2 runs from 1
// below it to 1 above.
std::optional<Spine> SpineOfEnds(const Shape& shape, std::optional<float> length = {}) {
    std::vector<Vec3> points = shape.path;
    if (points.empty()) {
        if (!shape.to && !length) return {};
        const Vec3 start = shape.Origin() - (shape.to || shape.from ? Vec3(0) : UP * (*length / 2));
        points = {start, shape.to ? *shape.to : start + UP * *length};
        if (shape.bend != Vec3(0)) points.insert(points.begin() + 1, (points[0] + points[1]) / 2.0f + shape.bend);
    }
    Expect(points.size() >= 2, "path: it needs at least two points");
    std::vector<Knot> knots;
    knots.reserve(points.size());
    for (const Vec3& point : points) knots.push_back({point, shape.sharp && shape.kind == ShapeKind::Tube});
    return Spine(knots, shape.Facing(points[1] - points[0]));
}

/// Part of a torus is a tube along an arc whose middle points forwards.
Shape ArcAsTube(Shape shape) {
    const std::vector<float> radii = Numbers(shape.form);
    Expect(radii.size() >= 2, "a torus is [ring radius, tube radius]");
    const Vec3 centre = shape.Origin();
    // Seven points from -arc / 2 to arc / 2: an arc of 180 gives -90, -60, -30, 0, 30, 60 and 90
    // degrees.
    for (float i = -3; i <= 3; ++i)
        shape.path.push_back(centre + AngleAxis(shape.arc * i / 6, UP) * FORWARD * radii[0]);
    shape.kind = ShapeKind::Tube;
    shape.form = radii[1];
    // A third radius becomes flatness: [1, 0.2, 0.1] halves it, while with two numbers the factor
    // is 1.
    shape.flat *= radii.back() / radii[1];
    shape.face = UP;
    return shape;
}

Blank Box(const Shape& shape, std::optional<float> length, float tolerance) {
    const std::vector<float> sizes = Numbers(shape.form);
    Expect(sizes.size() != 2 || length, "a box is [width, height, depth], or [width, depth] with 'to'");
    const Vec3 half = Vec3(sizes[0], length.value_or(sizes[sizes.size() > 1]), sizes.back()) / 2.0f;
    Expect(half.x > 0 && half.y > 0 && half.z > 0, "a size must be above 0");
    const float radius = std::min({shape.round, half.x, half.y, half.z});
    const int steps = std::clamp(SidesFor(radius, tolerance) / 4, 1, 4);
    // A ball of that radius, pulled apart into its eight corners.
    const auto corner = [&](int ring, int side) {
        // The sides go round in four quarters of steps + 1 corners. Where two quarters meet, their
        // corners share an angle but not an octant, and the flat wall spans the gap. Side 4 *
        // (steps + 1) wraps round to quarter 0.
        const int quarter = side / (steps + 1) % 4;
        const float yaw = PI / 2 * (quarter + static_cast<float>(side % (steps + 1)) / steps);
        // The middle ring comes twice for the same reason, as ring steps of the lower half and
        // ring steps + 1 of the upper, with the upright walls between them.
        const float pitch = PI / 2 * static_cast<float>(ring - (ring > steps)) / steps;
        const Vec3 octant(quarter < 2 ? 1 : -1, ring > steps ? 1 : -1, quarter % 3 == 0 ? 1 : -1);
        const Vec3 normal(std::sin(yaw) * std::sin(pitch), -std::cos(pitch), std::cos(yaw) * std::sin(pitch));
        return Corner{.position = octant * (half - radius) + normal * radius + UP * half.y};
    };
    Blank box{.length = 2 * half.y};
    const int quarter = steps + 1, top = 2 * steps + 1;
    for (int ring = 0; ring < top; ++ring) {
        for (int side = 0; side < 4 * quarter; ++side)
            AddFace(box.surface,
                    {corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1), corner(ring + 1, side)});
    }
    // The first and last rings shrink to one point for each quarter, so four corners close each
    // end. Their orders are opposite, to face down and up.
    AddFace(box.surface, {corner(0, 3 * quarter), corner(0, 2 * quarter), corner(0, quarter), corner(0, 0)});
    AddFace(box.surface, {corner(top, 0), corner(top, quarter), corner(top, 2 * quarter), corner(top, 3 * quarter)});
    return box;
}

/// The polygon's points, each moved outwards by the distance.
Polygon Widened(const Polygon& polygon, float distance) {
    Polygon wider;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        // The mean direction of the two edges, turned a quarter clockwise, points outwards only if
        // the polygon runs counter-clockwise.
        const Vec2 heading = Normalized(Normalized(polygon[i] - polygon[(i + n - 1) % n]) +
                                        Normalized(polygon[(i + 1) % n] - polygon[i]));
        wider.push_back(polygon[i] + Vec2(heading.y, -heading.x) * distance);
    }
    return wider;
}

/// A slab has flat faces and a wall. A puff's faces swell, and meet in a narrow bevel that keeps their shading calm.
Surface Extrude(const Shape& shape, const Polygon& polygon, float tolerance) {
    const Rect rect = RectOf({polygon});
    const float breadth = std::min(rect.Size().x, rect.Size().y);
    const float half = shape.thick.value_or(breadth / 4) / 2;
    const bool isPuff = shape.kind == ShapeKind::Puff;
    const int rimCount = static_cast<int>(polygon.size());
    const Polygon rim = Widened(polygon, isPuff ? std::min(half / 2, breadth / 14) : 0);
    Triangulation fill(polygon);
    if (isPuff) fill.Refine(std::max(breadth / 3, std::sqrt(breadth * tolerance) * 7));
    // The first rimCount points count as the polygon's own and have depth 0; those after them are
    // measured.
    std::vector<float> depths(rimCount);
    for (const Vec2& point : std::span(fill.points).subspan(rimCount)) depths.push_back(DistanceToRim(polygon, point));
    const float deepest = std::max(std::ranges::max(depths), 1e-6f);

    // The bevel must not make the shape larger than it was drawn.
    const Rect wide = RectOf({rim});
    const auto fit = [&](const Vec2& point) { return rect.min + (point - wide.min) * rect.Size() / wide.Size(); };
    const auto face = [&](int i, float side) {
        // This is 1 at the rim and 0 at the deepest point. With half = 1, a puff's face lies at z
        // = 1 in its middle, 0.875 at out = 0.5 and 0.5 at the rim.
        const float out = 1 - depths[i] / deepest;
        return Corner{.position = {fit(fill.points[i]), side * half * (isPuff ? 1 - out * out / 2 : 1)}, .out = out};
    };
    const auto edge = [&](int i) { return Corner{.position = {fit(rim[i]), 0}, .out = 1}; };
    Surface surface;
    for (const auto& [a, b, c] : fill.triangles) {
        AddFace(surface, {face(a, 1), face(b, 1), face(c, 1)});
        AddFace(surface, {face(c, -1), face(b, -1), face(a, -1)});
    }
    for (int i = 0; i < rimCount; ++i) {
        const int next = (i + 1) % rimCount;
        if (isPuff) {
            AddFace(surface, {face(i, -1), face(next, -1), edge(next), edge(i)});
            AddFace(surface, {edge(i), edge(next), face(next, 1), face(i, 1)});
        } else {
            AddFace(surface, {face(i, -1), face(next, -1), face(next, 1), face(i, 1)});
        }
    }
    return surface;
}

/// Cuts a shape across, so that it can bend, twist and follow several joints.
void Slice(Blank& blank, int slices) {
    // With 4 slices and a length of 2 the cuts are at 0.5, 1 and 1.5. A count of 1 or less, as for
    // an untwisted shape without joints, cuts nothing.
    for (int i = 1; i < slices; ++i)
        Split(
            blank.surface, [](const Corner& corner) { return corner.position.y; }, blank.length * i / slices);
}

/// A smooth, repeatable wobble between -1 and 1.
float Wobble(const Vec3& p) {
    return (std::sin(p.x * 3.1f + p.y * 1.7f + 1) + std::sin(p.y * 3.7f - p.z * 2.3f + 2) +
            std::sin(p.z * 4.3f + p.x * 2.9f)) /
           3;
}

void Deform(const Shape& shape, Blank& blank, const Vec3& seed) {
    const Bounds bounds = BoundsOf(blank.surface);
    const Vec3 half = bounds.Size() / 2.0f;
    ForEachCorner(blank.surface, [&](Corner& corner) {
        Vec3& p = corner.position;
        // Measured before the lumps move the corner, because taper and twist below depend on it.
        corner.along = Clamp01(p.y / blank.length);
        // The seed comes from the shape's place in the model, so that equal shapes in different
        // places get different lumps.
        p += (p - bounds.Center()) * shape.lumpy * Wobble((p - bounds.Center()) / half + seed * 37.0f);
        p.z += shape.cup * p.x * p.x / half.x;
        // A ball tapers about its middle, other kinds from their start: a taper of 0.4 scales a
        // ball from 1.4 down to 0.6, the others from 1 to 0.6.
        const float taper = 1 - shape.taper * (shape.kind == ShapeKind::Ball ? 2 * corner.along - 1 : corner.along);
        p = AngleAxis(shape.twist * corner.along, UP) * (p * Vec3(taper, 1, taper));
    });
}

float CreaseOf(const Shape& shape) {
    using enum ShapeKind;
    if (shape.facets) return FACET_CREASE;
    if (shape.sides > 0) return PRISM_CREASE;
    const bool isSoft =
        shape.kind == Ball || shape.kind == Drop || shape.kind == Tube || shape.kind == Torus || shape.kind == Puff;
    // A soft shape that is cut blends less far, so that the sharp rim of the cut can keep its
    // edge.
    return !isSoft ? EDGE_CREASE : shape.cut == Vec2(0, 1) ? NO_CREASE : 75;
}

Solid Build(Shape shape, const Mat4& matrix, const Json& outlines, float tolerance) {
    std::optional<Spine> spine = SpineOfEnds(shape, shape.length);
    const std::optional<float> length = spine ? std::optional(spine->Length()) : std::nullopt;
    // A twist of 90 asks for 4 slices, and 3 joints ask for 5; the larger number wins.
    int slices = std::max(RoundToInt(std::abs(shape.twist) / TWIST_PER_SLICE),
                          2 * static_cast<int>(shape.style.joints.size()) - 1);
    Blank blank;
    if (shape.kind == ShapeKind::Box) {
        blank = Box(shape, length, tolerance);
    } else if (shape.kind == ShapeKind::Puff || shape.kind == ShapeKind::Slab) {
        const Polygon polygon = OutlineOf(shape, outlines, tolerance, length);
        const Rect bounds = RectOf({polygon});
        blank = {Extrude(shape, polygon, tolerance), bounds.Size().y};
        Transform(blank.surface, Trs(-UP * bounds.min.y, NO_ROTATION, Vec3(1)));
        // Starting the line at the outline's lowest point, instead of centring it, keeps the
        // outline where it was drawn around the origin.
        if (!spine && !shape.from) shape.from = shape.Origin() + UP * bounds.min.y;
    } else {
        const Profile profile = Profile::Of(shape, length);
        // With 'from' set, SpineOfEnds does not centre the line, so a lathe stands on its origin.
        if (shape.kind == ShapeKind::Lathe) shape.from = shape.Origin();
        if (!spine) spine = SpineOfEnds(shape, profile.length);
        blank = {Spin(shape, profile, *spine, tolerance), profile.length};
    }
    if (!spine) spine = SpineOfEnds(shape, blank.length);
    // The walls of these kinds can run from end to end without corners between, and would cut
    // straight across a curve.
    if (!spine->IsStraight() && (shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Slab))
        slices = std::max(slices, SidesFor(blank.length, tolerance) / 4 + 2);
    if (spine->IsStraight() || shape.twist != 0 || shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Slab)
        Slice(blank, slices);
    Expect(!blank.surface.empty(), "it has no surface");

    Deform(shape, blank, TransformPoint(matrix, shape.Origin()));
    ForEachCorner(blank.surface, [&](Corner& corner) { corner.position = spine->Bend(corner.position); });
    Transform(blank.surface, matrix);
    // Comes last because it reads the final positions and the final winding.
    SmoothNormals(blank.surface, CreaseOf(shape));
    const bool isPlain =
        spine->IsStraight() && shape.lumpy == 0 && shape.twist == 0 && shape.cup == 0 && shape.ribs.x == 0;
    return {std::move(blank.surface), *spine, matrix,
            isPlain && (shape.kind == ShapeKind::Ball || shape.kind == ShapeKind::Box)};
}

}  // namespace

float StretchOf(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

Solid Solid::Make(const Shape& shape, const Mat4& frame, const Json& outlines, float tolerance) {
    const Mat4 matrix = frame * shape.Placement();
    Expect(glm::determinant(matrix) != 0, "scale: it must not be 0");
    const bool isArc = shape.kind == ShapeKind::Torus && shape.arc < 360;
    // Build works in the shape's own units: at a stretch of 2, a tolerance of 0.01 becomes 0.005,
    // which the matrix doubles again. Only a torus with a gap is built as a tube.
    return Build(isArc ? ArcAsTube(shape) : shape, matrix, outlines, tolerance / StretchOf(matrix));
}

Mat4 Solid::AxesAt(float along) const {
    // Bends the centre and two points one unit beside it, and takes the differences as axes.
    // Twist, taper and other deformations of the surface do not show in them.
    const float y = along * spine.Length();
    const Vec3 centre = spine.Bend({0, y, 0});
    const Vec3 x = spine.Bend({1, y, 0}) - centre;
    const Vec3 z = spine.Bend({0, y, 1}) - centre;
    return matrix * Mat4(Vec4(x, 0), Vec4(glm::cross(z, x), 0), Vec4(z, 0), Vec4(centre, 1));
}

}  // namespace vx::bake
