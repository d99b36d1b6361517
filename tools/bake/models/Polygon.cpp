/*
 * Makes polygons from curves, ovals and strokes, and divides them into convex pieces or triangles.
 * Nearly everything here counts on anticlockwise order, in which a positive Turn means a convex
 * corner; TracePolygon establishes it for traced outlines. Triangulation cuts corners off the
 * outline until nothing is left, then Relax flips inner edges to get rid of thin triangles. Refine
 * adds points inside and relaxes again after each one. ConvexPieces starts from such triangles and
 * merges them while they stay convex.
 */
#include "bake/models/Polygon.h"

#include <map>
#include <numeric>

#include "base/Error.h"

namespace vx::bake {
namespace {

// Counts the rim as well; Refine stops here even if long edges remain.
constexpr std::size_t MOST_POINTS = 400;
// Holds for one call of Relax, and ends it should rounding make edges flip back and forth.
constexpr int MOST_FLIPS = 5000;
/// The rim is never split, and halving the edges beside a side of it gets them no shorter than two thirds of that side.
constexpr float LEAST_SPACING_PER_SIDE = 0.75f;

// Twice the signed area of the triangle: positive if c lies to the left of the line from a to b.
// (0, 0), (1, 0), (0, 1) gives 1.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross(b - a, c - a);
}

// From 0 to PI, whichever way round a and b are given. The sides need not have unit length.
float AngleAt(const Vec2& corner, const Vec2& a, const Vec2& b) {
    return std::atan2(std::abs(Turn(corner, a, b)), glm::dot(a - corner, b - corner));
}

bool IsConvex(const Polygon& polygon) {
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        // The slack lets straight corners pass in spite of rounding. A clockwise polygon fails the
        // test.
        if (Turn(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]) < -1e-10f) return false;
    }
    return true;
}

/// Joins `other` to `piece` if they share an edge and stay convex.
bool Merge(Polygon& piece, const Polygon& other) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t k = 0; k < other.size(); ++k) {
            // Two anticlockwise neighbours run along their common edge in opposite directions.
            // Comparing exactly works because the corners are copies of the same points.
            if (piece[i] != other[(k + 1) % other.size()] || piece[(i + 1) % piece.size()] != other[k]) continue;
            Polygon joined;
            // Each loop leaves out the point at which its polygon enters the common edge, so both
            // ends of that edge appear once. Triangles A, B, C and C, B, D become C, A, B, D.
            for (std::size_t step = 1; step < piece.size(); ++step) joined.push_back(piece[(i + step) % piece.size()]);
            for (std::size_t step = 1; step < other.size(); ++step) joined.push_back(other[(k + step) % other.size()]);
            if (!IsConvex(joined)) return false;
            piece = joined;
            return true;
        }
    }
    return false;
}

}  // namespace

Polygon TracePolygon(const std::vector<Knot>& knots, float tolerance) {
    Expect(knots.size() >= 3, "an outline needs at least three points");
    std::vector<Vec4> points;
    for (const Vec3& point : TraceCurve(knots, true)) points.emplace_back(point, 0);
    Polygon polygon;
    for (const std::size_t i : Simplify(points, tolerance)) polygon.emplace_back(points[i]);
    // The closed curve ends where it began, and a polygon must not repeat its first point.
    polygon.pop_back();
    // Too coarse a tolerance can flatten a small outline to a triangle or less, so it is traced
    // again with half of it. From 0.01 this happens at most ten times; after that a real triangle
    // is accepted.
    if (polygon.size() < 4 && tolerance > 1e-5f) return TracePolygon(knots, tolerance / 2);
    Expect(polygon.size() >= 3, "the outline has no area");
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    // A negative sum means clockwise, as when OutlineOf mirrors an outline with a negative size.
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

// Starts at the top and goes by way of -x, which is anticlockwise as long as both radii are
// positive. Four sides give top, left, bottom, right.
Polygon Oval(const Vec2& radii, int sides) {
    Polygon oval;
    for (int i = 0; i < sides; ++i)
        oval.push_back(radii * Vec2(-std::sin(2 * PI * i / sides), std::cos(2 * PI * i / sides)));
    return oval;
}

Rect RectOf(const std::vector<Polygon>& polygons) {
    // Inside out, so that the first point sets both corners. Without points it is returned like
    // this.
    Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
    for (const Polygon& polygon : polygons) {
        for (const Vec2& point : polygon) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

float DistanceToRim(const Polygon& polygon, const Vec2& point) {
    float least = 1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
        // Clamping keeps the nearest point on the edge itself. Neighbouring points must differ, or
        // the division is by 0.
        const float t = Clamp01(glm::dot(point - polygon[i], edge) / SquaredLength(edge));
        least = std::min(least, glm::distance(point, polygon[i] + edge * t));
    }
    return least;
}

std::vector<Polygon> ConvexPieces(const Polygon& polygon) {
    if (IsConvex(polygon)) return {polygon};
    std::vector<Polygon> pieces;
    for (const auto& [a, b, c] : Triangulation(polygon).triangles)
        pieces.push_back({polygon[a], polygon[b], polygon[c]});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t k = i + 1; k < pieces.size(); ++k) {
            if (!Merge(pieces[i], pieces[k])) continue;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(k));
            // The grown piece may now accept one that it refused before, so the search starts
            // again at i + 1.
            k = i;
        }
    }
    return pieces;
}

// Needs at least one value. The curve passes through each value, and its slope at an inner one is
// half the difference between the two neighbours.
float SmoothValue(const std::vector<float>& values, float t) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last == 0) return values[0];
    // The cap puts t = 1 at the end of the last span and not in one beyond it.
    const int i = std::min(FloorToInt(Clamp01(t) * last), last - 1);
    const float f = Clamp01(t) * last - i;
    const float rise = values[i + 1] - values[i];
    const auto slope = [&](int k) { return (values[k + 1] - values[k - 1]) / 2; };
    // At an outer end the slope is chosen so that the span becomes a parabola; with two values it
    // is a straight line. For 0, 1, 0 at t = 0.25 the rise is 1, leave is 2 and arrive is 0, which
    // gives 0.75.
    const float leave = i > 0 ? slope(i) : last > 1 ? 2 * rise - slope(1) : rise;
    const float arrive = i + 1 < last ? slope(i + 1) : 2 * rise - leave;
    // The curve can swing below its values, and a radius must not be negative.
    return std::max(0.0f, values[i] + rise * f + f * (1 - f) * ((leave - rise) * (1 - f) + (rise - arrive) * f));
}

std::vector<Polygon> Stroke(const std::vector<Knot>& knots, const std::vector<float>& radii, float tolerance) {
    const Spine spine(knots, FORWARD);
    constexpr int SAMPLES = 48;
    std::vector<Vec4> samples;
    // The radius travels as the fourth coordinate, so that Simplify also keeps points where just
    // the width changes.
    for (float i = 0; i <= SAMPLES; ++i) samples.emplace_back(spine.At(i / SAMPLES), SmoothValue(radii, i / SAMPLES));
    const std::vector<std::size_t> kept = Simplify(samples, tolerance);
    const auto at = [&](std::size_t k) { return Vec2(samples[kept[std::min(k, kept.size() - 1)]]); };
    const auto side = [&](std::size_t k) {
        // The mean heading of the two segments that meet here, so that neighbouring pieces share
        // the same two corners. At either end one difference is zero, and the other segment alone
        // sets the heading.
        const Vec2 heading = Normalized(Normalized(at(k + 1) - at(k)) + Normalized(at(k) - at(k - (k > 0))));
        // Points to the right of the heading. The least width keeps a pointed end from collapsing
        // into a doubled corner.
        return Vec2(heading.y, -heading.x) * std::max(samples[kept[k]].w, 1e-5f);
    };
    const auto addEnd = [](Polygon& piece, const Vec2& centre, const Vec2& from, bool isRound) {
        const Vec2 ahead(-from.y, from.x);
        piece.push_back(centre + from);
        if (isRound)
            piece.insert(piece.end(), {centre + from * 0.5f + ahead * 0.87f, centre - from * 0.5f + ahead * 0.87f});
        piece.push_back(centre - from);
    };
    std::vector<Polygon> pieces;
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        Polygon& piece = pieces.emplace_back();
        // Left first and then right at the start, right and then left at the end: together they
        // run anticlockwise.
        addEnd(piece, at(k), -side(k), k == 0 && radii.front() > tolerance);
        addEnd(piece, at(k + 1), side(k + 1), k + 2 == kept.size() && radii.back() > tolerance);
    }
    return pieces;
}

Triangulation::Triangulation(const Polygon& polygon) : points(polygon) {
    std::vector<int> rim(points.size());
    std::iota(rim.begin(), rim.end(), 0);
    for (std::size_t i = 0, tried = 0; rim.size() >= 3; i = (i + 1) % rim.size()) {
        // Counts the corners tried since the last cut. A whole round without a cut means that no
        // corner can be removed; the last three are taken as they are.
        Expect(++tried <= rim.size() || rim.size() == 3, "the outline crosses itself");
        const int a = rim[(i + rim.size() - 1) % rim.size()], b = rim[i], c = rim[(i + 1) % rim.size()];
        const auto isInside = [&](int p) {
            return p != a && p != b && p != c && Turn(points[a], points[b], points[p]) >= 0 &&
                   Turn(points[b], points[c], points[p]) >= 0 && Turn(points[c], points[a], points[p]) >= 0;
        };
        // A corner can be cut off if it is convex and its triangle holds no other point of the
        // rim, not even on its border.
        if (rim.size() > 3 && (Turn(points[a], points[b], points[c]) <= 0 || std::ranges::any_of(rim, isInside)))
            continue;
        triangles.push_back({a, b, c});
        rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(i));
        tried = 0;
    }
    Relax();
}

template <class Visitor>
bool Triangulation::FindPair(Visitor&& visit) {
    // Maps each directed edge to its triangle and the corner opposite. Neighbours run along their
    // edge in opposite directions, so the second triangle finds the first under the reversed key,
    // and each shared edge is visited once.
    std::map<std::pair<int, int>, std::pair<std::size_t, int>> edges;
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        for (int e = 0; e < 3; ++e) {
            const int a = triangles[t][e], b = triangles[t][(e + 1) % 3], c = triangles[t][(e + 2) % 3];
            const auto twin = edges.find({b, a});
            // A visitor that changes the triangles has to return true, since the map and the
            // references no longer fit afterwards.
            if (twin != edges.end() && visit(triangles[t], triangles[twin->second.first], a, b, c, twin->second.second))
                return true;
            edges[{a, b}] = {t, c};
        }
    }
    return false;
}

void Triangulation::Relax() {
    const auto flip = [&](auto& first, auto& second, int a, int b, int c, int d) {
        // Flips when the angles opposite the edge add up to more than PI. In a square they make
        // exactly PI, and without the slack rounding could flip its diagonal for ever.
        if (AngleAt(points[c], points[a], points[b]) + AngleAt(points[d], points[a], points[b]) < PI + 1e-3f)
            return false;
        first = {c, a, d};
        second = {d, b, c};
        return true;
    };
    for (int flips = 0; flips < MOST_FLIPS && FindPair(flip);) ++flips;
}

void Triangulation::Refine(float spacing) {
    const int rimCount = static_cast<int>(points.size());
    // A side of length 2 raises the spacing to at least 1.5.
    for (int i = 0; i < rimCount; ++i)
        spacing = std::max(spacing, glm::distance(points[i], points[(i + 1) % rimCount]) * LEAST_SPACING_PER_SIDE);
    // An edge from rim to rim gets a bonus, so that narrow parts also receive points inside. With
    // a spacing of 1, such an edge of 0.6 counts as 1.1 and is split. This relies on the rim
    // having the lowest indices.
    const auto urge = [&](int a, int b) {
        return glm::distance(points[a], points[b]) + (a < rimCount && b < rimCount ? spacing / 2 : 0);
    };
    while (points.size() < MOST_POINTS) {
        float most = spacing;
        // Returns false throughout in order to see each inner edge. Rim edges have no second
        // triangle and never turn up.
        FindPair([&](auto&, auto&, int a, int b, int, int) { return most = std::max(most, urge(a, b)), false; });
        if (most <= spacing) return;
        FindPair([&](auto& first, auto& second, int a, int b, int c, int d) {
            if (urge(a, b) < most) return false;
            const int middle = static_cast<int>(points.size());
            points.push_back((points[a] + points[b]) / 2.0f);
            // Both references are written before the insertion, which may move the triangles in
            // memory. Each half keeps the anticlockwise order.
            first = {a, middle, c};
            second = {b, middle, d};
            triangles.insert(triangles.end(), {{middle, b, c}, {middle, a, d}});
            return true;
        });
        Relax();
    }
}

}  // namespace vx::bake
