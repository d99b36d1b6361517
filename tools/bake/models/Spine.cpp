/*
 * Draws smooth curves through knots, thins out dense lines, and carries straight shapes along a
 * curve. TraceCurve makes each span a cubic Bézier curve from the directions that Tangents gives
 * it. Spine turns those points into stations, each with a rotation and its distance from the
 * start, and Bend looks up the two stations around a height and blends them. Simplify works on its
 * own, on points with four components that all count towards the distance.
 */
#include "bake/models/Spine.h"

#include <span>

#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr int STEPS_PER_SPAN = 12;
/// A line that turns more sharply than this keeps the point where it does.
constexpr float CORNER_COSINE = 0.85f;

/// The direction in which the curve leaves knot `i`, and in which it arrives at the next.
std::pair<Vec3, Vec3> Tangents(const std::vector<Knot>& knots, int i, bool isClosed) {
    const int count = static_cast<int>(knots.size());
    const auto at = [&](int k) { return knots[(k + count) % count].position; };
    // The ends of an open curve count as corners, so `through` is never asked for a neighbour
    // beyond them.
    const auto isCorner = [&](int k) { return knots[k % count].isSharp || (!isClosed && (k == 0 || k == count - 1)); };
    const auto through = [&](int k) {
        return Normalized(Normalized(at(k) - at(k - 1)) + Normalized(at(k + 1) - at(k)));
    };
    const Vec3 chord = Normalized(at(i + 1) - at(i));
    if (isCorner(i) && isCorner(i + 1)) return {chord, chord};
    // At a corner the span is an even arc, so its two tangents mirror each other.
    if (isCorner(i)) return {glm::reflect(-through(i + 1), chord), through(i + 1)};
    // Mirrored about the chord: along (1, 0), leaving at (0.8, 0.6) means arriving at (0.8, -0.6).
    if (isCorner(i + 1)) return {through(i), glm::reflect(-through(i), chord)};
    return {through(i), through(i + 1)};
}

bool StaysNear(std::span<const Vec4> points, float tolerance) {
    const Vec4 chord = points.back() - points.front();
    return std::ranges::all_of(points, [&](const Vec4& point) {
        // The clamp measures to the chord itself, not to the endless line through it, and the
        // small floor allows for a chord without length.
        const float t = Clamp01(glm::dot(point - points.front(), chord) / std::max(SquaredLength(chord), 1e-12f));
        return SquaredLength(points.front() + chord * t - point) <= tolerance * tolerance;
    });
}

/// The ends of the longest chords that lead from `first` to `last`.
std::vector<std::size_t> Stride(std::span<const Vec4> points, std::size_t first, std::size_t last, float tolerance) {
    std::vector<std::size_t> ends;
    for (std::size_t end = first + 1; end <= last; ++end) {
        // Looks one point ahead: the chord ends here only if stretching it to end + 1 would stray
        // too far. The last point is always taken.
        if (end < last && StaysNear(points.subspan(first, end + 2 - first), tolerance)) continue;
        ends.push_back(first = end);
    }
    return ends;
}

/// As many chords as the tolerance needs, with the error spread evenly among them.
std::vector<std::size_t> EvenStride(std::span<const Vec4> points, std::size_t first, std::size_t last,
                                    float tolerance) {
    std::vector<std::size_t> best = Stride(points, first, last, tolerance);
    // A greedy walk leaves a short chord at the end. This searches for the smallest tolerance that
    // needs no more chords: from 0.64 it tries 0.32, then 0.16 if that worked or 0.48 if it did
    // not.
    for (float step = tolerance / 2, least = tolerance / 64; best.size() > 1 && step > least; step /= 2) {
        std::vector<std::size_t> finer = Stride(points, first, last, tolerance - step);
        if (finer.size() > best.size()) continue;
        best = std::move(finer);
        tolerance -= step;
    }
    return best;
}

}  // namespace

std::vector<Vec3> TraceCurve(const std::vector<Knot>& knots, bool isClosed) {
    std::vector<Vec3> points{knots.front().position};
    for (int i = 0; i < static_cast<int>(knots.size()) - !isClosed; ++i) {
        const Vec3 from = knots[i].position;
        const Vec3 to = knots[(i + 1) % knots.size()].position;
        const auto [leave, arrive] = Tangents(knots, i, isClosed);
        // This handle length makes an even arc a circular one.
        const float handle = glm::distance(from, to) * 2 / 3 / (1 + glm::length(leave + arrive) / 2);
        // Knots in the same place add no points, since a repeated point would leave the spine
        // without a direction there.
        if (handle < 1e-6f) continue;
        for (int step = 1; step <= STEPS_PER_SPAN; ++step) {
            const float t = static_cast<float>(step) / STEPS_PER_SPAN;
            const float s = 1 - t;
            points.push_back(from * (s * s * s) + (from + leave * handle) * (3 * s * s * t) +
                             (to - arrive * handle) * (3 * s * t * t) + to * (t * t * t));
        }
    }
    return points;
}

std::vector<std::size_t> Simplify(const std::vector<Vec4>& points, float tolerance) {
    std::vector<std::size_t> kept{0};
    Vec4 heading{0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        const Vec4 next = isLast ? Vec4(0) : Normalized(points[i + 1] - points[i]);
        // A repeated point has no direction, so the heading from before it is kept for the corner
        // test.
        if (!isLast && next == Vec4(0)) continue;
        if (isLast || (heading != Vec4(0) && glm::dot(heading, next) < CORNER_COSINE))
            std::ranges::copy(EvenStride(points, kept.back(), i, tolerance), std::back_inserter(kept));
        heading = next;
    }
    return kept;
}

Quat AlongAxis(const Vec3& axis, const Vec3& face) {
    const Vec3 y = Normalized(axis);
    Vec3 x = glm::cross(y, Normalized(face));
    // When the face lies along the axis the cross product vanishes, so x is taken from RIGHT, or
    // from FORWARD if the axis is itself close to RIGHT.
    if (glm::length(x) < 1e-3f) x = std::abs(y.x) < 0.9f ? RIGHT - y * y.x : glm::cross(y, FORWARD);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

Spine::Spine(const std::vector<Knot>& knots, const Vec3& face) {
    Expect(knots.size() >= 2, "a path needs at least two points");
    std::vector<Vec3> points = TraceCurve(knots, false);
    Expect(points.size() >= 2, "it has no length");
    // Two knots make a straight line, and IsStraight recognises it by its two stations. Three
    // knots in a row do not count as straight.
    if (knots.size() == 2) points = {points.front(), points.back()};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 tangent = glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i - (i > 0)]);
        if (i == 0) {
            _stations.push_back({points[0], AlongAxis(tangent, face), 0});
            continue;
        }
        const Station& last = _stations.back();
        // Turns the previous rotation by the shortest way onto the new tangent, so the shape
        // follows the curve without rolling about it. Normalizing stops rounding errors from
        // adding up.
        _stations.push_back({points[i], glm::normalize(Quat(last.rotation * UP, tangent) * last.rotation),
                             last.distance + glm::distance(last.position, points[i])});
    }
}

Vec3 Spine::Bend(const Vec3& point) const {
    // Leaving out the first and last stations from the search guarantees a station on both sides,
    // even for a y outside the spine.
    const auto next =
        std::ranges::lower_bound(_stations.begin() + 1, _stations.end() - 1, point.y, {}, &Station::distance);
    const Station& last = next[-1];
    const float t = InverseLerp(last.distance, next->distance, point.y);
    // This is 0 within the length; on a spine of length 4, y = 5 gives 1 and y = -1 gives -1.
    const float beyond = point.y - std::clamp(point.y, 0.0f, Length());
    return Lerp(last.position, next->position, t) +
           glm::slerp(last.rotation, next->rotation, t) * Vec3(point.x, beyond, point.z);
}

}  // namespace vx::bake
