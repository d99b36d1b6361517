/*
 * Turns the outline of a shape, given as points or as a name in the library, into a polygon at its
 * final size. The points become knots, a symmetric outline gets its second half by mirroring, and
 * OutlineOf scales the knots before TracePolygon follows them. An oval skips the tracing; its
 * knots serve at most to work out its height.
 */
#include "bake/models/Outlines.h"

#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr float DEFAULT_SIZE = 0.05f;

std::vector<Knot> OutlineKnots(const Json& points, bool isSharp, bool isSymmetric) {
    std::vector<Knot> knots = Knots(points, isSharp);
    // Walks back from the last knot so that the mirrored half leads round to the start. Knots on
    // the axis are not doubled: (0, 1), (2, 0), (0, -1) gains just (-2, 0).
    for (std::size_t i = knots.size(); isSymmetric && i-- > 0;) {
        if (knots[i].position.x != 0) knots.push_back({knots[i].position * Vec3(-1, 1, 1), knots[i].isSharp});
    }
    return knots;
}

std::vector<Knot> NamedKnots(const std::string& name, const Json& library) {
    const Json* entry = library.Find(name);
    if (!entry) {
        std::vector<std::string> names;
        for (const auto& member : library.AsObject()) names.push_back(member.first);
        Fail("the outline '{}' is none of {}", name, fmt::join(names, ", "));
    }
    return OutlineKnots(entry->Get("points"), entry->Find("sharp"), entry->Find("symmetric"));
}

}  // namespace

int SidesFor(float radius, float tolerance) {
    // A side strays from its arc by about radius * (PI / sides)^2 / 2, solved here for the sides:
    // radius 0.5 and tolerance 0.01 give 16.
    return std::clamp(RoundToInt(PI * std::sqrt(radius / (2 * tolerance))), 5, 40);
}

Polygon OutlineOf(const Shape& shape, const Json& library, float tolerance, std::optional<float> length) {
    const bool isNamed = shape.form.IsText();
    std::vector<Knot> knots =
        isNamed ? NamedKnots(shape.form.AsText(), library) : OutlineKnots(shape.form, shape.sharp, shape.symmetric);
    Vec2 size = shape.size.value_or(Vec2(isNamed ? DEFAULT_SIZE : 1));
    if (length) {
        // Knots gives at least two, which the analyser cannot see from here.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Assign)
        const auto [low, high] = std::ranges::minmax(knots, {}, [](const Knot& knot) { return knot.position.y; });
        Expect(high.position.y > low.position.y, "the outline has no height");
        // Knots from -1 to 1 and a length of 3 give a scale of 1.5.
        size.y = *length / (high.position.y - low.position.y);
        if (!shape.size) size.x = size.y;
    }
    Expect(size.x != 0 && size.y != 0, "size: it must not be 0");
    // A traced circle would have uneven sides, which shows in an eye.
    if (shape.form == Json("oval")) {
        size = glm::abs(size);
        // The count is raised to an even one, 16 to 18, so that a corner lies at the bottom as
        // well as at the top.
        return Oval(size, (SidesFor(std::max(size.x, size.y), tolerance) + 3) / 2 * 2);
    }
    for (Knot& knot : knots) knot.position *= Vec3(size, 1);
    // A narrow outline gets a finer tolerance, or its width could be lost in the simplification.
    return TracePolygon(knots, std::min(tolerance, std::abs(size.x) / 6));
}

}  // namespace vx::bake
