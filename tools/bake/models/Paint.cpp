#include "bake/models/Paint.h"

#include "bake/models/Outlines.h"
#include "bake/models/Solid.h"

namespace vx::bake {
namespace {

/// A crisp edge of colour shows its corners more than a silhouette does.
constexpr float FINENESS = 0.3f;
constexpr float LEAST_FACING = 0.03f;

}  // namespace

Paint::Paint(const Shape& shape, const Mat4& frame, const Json& outlines, float tolerance)
    : _frame(frame), _toFigure(glm::inverse(frame)) {
    tolerance *= FINENESS / StretchOf(frame);
    if (shape.kind == ShapeKind::Line) {
        std::vector<Knot> knots = Knots(shape.form, shape.sharp);
        for (Knot& knot : knots) knot.position *= Vec3(shape.size.value_or(Vec2(1)), 1);
        _pieces = Stroke(knots, Numbers(shape.width), tolerance);
    } else if (shape.soft || shape.along == Json("out")) {
        AddFan(OutlineOf(shape, outlines, shape.soft ? tolerance * 3 : tolerance));
    } else {
        _pieces = ConvexPieces(OutlineOf(shape, outlines, tolerance));
    }
    _bounds = RectOf(_pieces);
}

void Paint::AddFan(const Polygon& polygon) {
    _isFan = true;
    const Vec2 middle = RectOf({polygon}).Center();
    for (std::size_t i = 0; i < polygon.size(); ++i)
        _pieces.push_back({middle, polygon[i], polygon[(i + 1) % polygon.size()]});
}

float Paint::NearestDepth(const Surface& surface) const {
    const Ray ray{TransformPoint(_frame, Vec3(_bounds.Center(), 0)), glm::normalize(Vec3(_frame[2]))};
    const std::optional<Corner> hit = LastExit(surface, ray);
    return hit ? TransformPoint(_toFigure, hit->position).z : -1e9f;
}

Surface Paint::Cover(const Surface& surface) const {
    const auto flatten = [&](const Corner& corner) { return TransformPoint(_toFigure, corner.position); };
    const float farthest = NearestDepth(surface) - 2 * glm::length(_bounds.Size());
    const Bounds reach{Vec3(_bounds.min, farthest), Vec3(_bounds.max, 1e9f)};
    const Vec3 towards = glm::normalize(Vec3(_frame[2]));
    Surface covered;
    for (const Triangle& triangle : surface) {
        Bounds bounds;
        for (const Corner& corner : triangle) bounds.Include(flatten(corner));
        if (!Overlap(bounds, reach) || glm::dot(glm::normalize(AreaNormal(triangle)), towards) < LEAST_FACING) continue;
        for (const Polygon& polygon : _pieces) {
            Face face(triangle.begin(), triangle.end());
            const auto inside = [&](std::size_t edge, const Vec2& point) {
                return Cross(polygon[(edge + 1) % polygon.size()] - polygon[edge], point - polygon[edge]);
            };
            for (std::size_t edge = 0; edge < polygon.size() && !face.empty(); ++edge)
                face = Clip(face, [&](const Corner& corner) { return inside(edge, flatten(corner)); });
            for (Corner& corner : face) {
                corner.ramp = InverseLerp(_bounds.min.y, _bounds.max.y, flatten(corner).y);
                if (_isFan) corner.out = 1 - inside(1, flatten(corner)) / inside(1, polygon[0]);
            }
            AddFace(covered, face);
        }
    }
    return covered;
}

}  // namespace vx::bake
