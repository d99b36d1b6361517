/*
 * Cuts a flat figure out of the triangles of a surface. The constructor turns the shape into
 * convex pieces in the figure's own plane, and Cover passes the triangles that face the figure and
 * lie within its reach to CutOut. There each triangle is clipped against the edges of each piece,
 * with Flatten bringing its corners into the figure's axes. The shards stay where the surface was,
 * and Cover finally writes their height in the figure into the ramp.
 */
#include "bake/models/Paint.h"

#include "bake/models/Outlines.h"
#include "bake/models/Solid.h"

namespace vx::bake {
namespace {

/// A crisp edge of colour shows its corners more than a silhouette does.
constexpr float FINENESS = 0.3f;
// A cosine: paint stops where the surface normal is more than about 78 degrees off the frame's z
// axis.
constexpr float LEAST_FACING = 0.2f;
// Just below 1, since the summed areas of the shards carry rounding errors.
constexpr float ALL_OVER = 0.9995f;

}  // namespace

Paint::Paint(const Shape& shape, const Mat4& frame, const Json& outlines, float tolerance)
    : _frame(frame), _toFigure(glm::inverse(frame)) {
    // The pieces are in the figure's units, which the frame enlarges afterwards. A stretch of 2
    // therefore leaves 0.15 of the given tolerance.
    tolerance *= FINENESS / StretchOf(frame);
    if (shape.kind == ShapeKind::Line) {
        std::vector<Knot> knots = Knots(shape.form, shape.sharp);
        for (Knot& knot : knots) knot.position *= Vec3(shape.size.value_or(Vec2(1)), 1);
        _pieces = Stroke(knots, Numbers(shape.width), tolerance);
    } else if (shape.soft || shape.along == Json("out")) {
        // Both cases need to know how far a point is from the middle to the rim, which the
        // triangles of a fan provide. A soft rim fades out, so it can do with fewer corners.
        AddFan(OutlineOf(shape, outlines, shape.soft ? tolerance * 3 : tolerance));
    } else {
        _pieces = ConvexPieces(OutlineOf(shape, outlines, tolerance));
    }
    _bounds = RectOf(_pieces);
}

// The middle comes first in each triangle, which makes edge 1 the rim; CutOut relies on that
// order. The rim has to run anticlockwise as seen from the middle, because clipping keeps what
// lies to the left of an edge.
void Paint::AddFan(const Polygon& polygon) {
    _isFan = true;
    const Vec2 middle = RectOf({polygon}).Center();
    for (std::size_t i = 0; i < polygon.size(); ++i)
        _pieces.push_back({middle, polygon[i], polygon[(i + 1) % polygon.size()]});
}

float Paint::NearestDepth(const Surface& surface) const {
    const Ray ray{TransformPoint(_frame, Vec3(_bounds.Center(), 0)), glm::normalize(Vec3(_frame[2]))};
    const std::optional<Corner> hit = LastExit(surface, ray);
    // Without a hit the depth is so low that the limit in Cover excludes nothing.
    return hit ? TransformPoint(_toFigure, hit->position).z : -1e9f;
}

Vec3 Paint::Flatten(const Corner& corner) const {
    return TransformPoint(_toFigure, corner.position);
}

Surface Paint::CutOut(const Triangle& triangle) const {
    // Where the surface turns away, the paint ends in a smooth line and not in the teeth of its triangles.
    const Face facing = Clip({triangle.begin(), triangle.end()}, [&](const Corner& corner) {
        return glm::dot(corner.normal, Normalized(Vec3(_frame[2]))) - LEAST_FACING;
    });
    Surface cut;
    for (const Polygon& polygon : _pieces) {
        Face face = facing;
        // Positive to the left of the edge and proportional to the distance from it.
        const auto inside = [&](std::size_t edge, const Vec2& point) {
            return Cross(polygon[(edge + 1) % polygon.size()] - polygon[edge], point - polygon[edge]);
        };
        for (std::size_t edge = 0; edge < polygon.size() && !face.empty(); ++edge)
            face = Clip(face, [&](const Corner& corner) { return inside(edge, Flatten(corner)); });
        // The distance from the rim is divided by that of the middle, so out is 0 in the middle,
        // 0.5 halfway and 1 on the rim.
        for (Corner& corner : face) corner.out = _isFan ? 1 - inside(1, Flatten(corner)) / inside(1, polygon[0]) : 0;
        AddFace(cut, face);
    }
    float area = 0;
    for (const Triangle& shard : cut) area += glm::length(AreaNormal(shard));
    // A triangle that is covered all over need not be in shards.
    return !_isFan && area > ALL_OVER * glm::length(AreaNormal(triangle)) ? Surface{triangle} : cut;
}

Surface Paint::Cover(const Surface& surface) const {
    // Keeps the paint off surfaces far behind the one it hits first. For a figure of 0.3 by 0.4
    // the diagonal is 0.5, so it reaches 1 deep.
    const float farthest = NearestDepth(surface) - 2 * glm::length(_bounds.Size());
    const Bounds reach{Vec3(_bounds.min, farthest), Vec3(_bounds.max, 1e9f)};
    const Vec3 towards = glm::normalize(Vec3(_frame[2]));
    Surface covered;
    for (const Triangle& triangle : surface) {
        Bounds bounds;
        for (const Corner& corner : triangle) bounds.Include(Flatten(corner));
        if (Overlap(bounds, reach) && glm::dot(AreaNormal(triangle), towards) > 0)
            std::ranges::copy(CutOut(triangle), std::back_inserter(covered));
    }
    // Done after the cutting, so that corners made by the clipping get their own height too.
    ForEachCorner(covered,
                  [&](Corner& corner) { corner.ramp = InverseLerp(_bounds.min.y, _bounds.max.y, Flatten(corner).y); });
    return covered;
}

}  // namespace vx::bake
