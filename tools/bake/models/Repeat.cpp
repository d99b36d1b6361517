/*
 * Turns one entry of a recipe into the copies it asks for. `Repeat` sends a list through seven
 * steps; each step takes the copies one at a time and appends its results to a fresh list, so the
 * steps multiply: a row of 3 in a ring of 4 with a mirror gives 24. Members that ask for copies
 * are taken out of the JSON on the way, because `Shape::Parse` later refuses names it does not
 * know. Movement is gathered in `frame` and size in `growth`.
 */
#include "bake/models/Repeat.h"

#include "bake/models/Recipe.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"

namespace vx::bake {
namespace {

// Limits one multiplication, not the whole entry: a row of 100 in a ring of 10 passes.
constexpr int MOST_COPIES = 500;

Mat4 Moved(const Vec3& offset) {
    return Trs(offset, NO_ROTATION, Vec3(1));
}

template <class T>
T Take(Json& json, std::string_view name, T value = {}) {
    At(name, [&] { ReadJson(value, json.Take(name)); });
    return value;
}

void AddToAim(Json& json, const std::vector<float>& change, float times) {
    // An aim of two numbers gets 0.5 as its third before a change of three is added. With an aim
    // of [90, 0], a change of [10, 0, 0.1] and `times` at 2, the result is [110, 0, 0.7].
    auto aim = FromJson<std::vector<float>>(json["aim"]);
    if (change.size() == 3) aim.resize(3, 0.5f);
    for (std::size_t i = 0; i < std::min(aim.size(), change.size()); ++i) aim[i] += change[i] * times;
    json["aim"] = ToJson(aim);
}

/// Adds `count` copies, each changed by `change(copy, index)`.
template <class Change>
void Multiply(std::vector<Copy>& copies, const Copy& original, int count, Change change) {
    Expect(count >= 1 && count <= MOST_COPIES, "{} copies are too few or too many", count);
    for (int i = 0; i < count; ++i) change(copies.emplace_back(original), i);
}

// Without "each", the fallback of one empty change gives one unchanged copy. A change may bring in
// "row" or "ring", since those steps run later.
void Each(Copy copy, std::vector<Copy>& copies) {
    const auto changes = Take(copy.json, "each", Json::Array{Json::Members{}});
    Multiply(copies, copy, static_cast<int>(changes.size()),
             [&](Copy& made, int i) { Overlay(made.json, changes[i]); });
}

void Aims(Copy copy, std::vector<Copy>& copies) {
    const Json* aim = copy.json.Find("aim");
    // A plain [yaw, pitch] is a single aim and passes through; only a list that starts with
    // another list makes copies.
    if (!aim || !aim->IsArray() || aim->AsArray().empty() || !aim->AsArray()[0].IsArray())
        return copies.push_back(copy);
    Multiply(copies, copy, static_cast<int>(aim->AsArray().size()),
             [&](Copy& made, int i) { made.json["aim"] = aim->AsArray()[i]; });
}

void Row(Copy copy, std::vector<Copy>& copies) {
    if (!copy.json.Find("row")) return copies.push_back(copy);
    const int count = Take<int>(copy.json, "row");
    const auto step = Take<std::vector<float>>(copy.json, "step");
    const float grow = Take(copy.json, "grow", 1.0f);
    const bool isAimed = copy.json.Find("aim");
    Expect(step.size() == 3 || (isAimed && step.size() == 2), "a row needs a 'step' of [x, y, z], or of an aim");
    Multiply(copies, copy, count, [&](Copy& made, int i) {
        // Copy 0 keeps its size and place. A `grow` of 0.5 gives sizes 1, 0.5 and 0.25.
        made.growth *= std::pow(grow, static_cast<float>(i));
        if (isAimed) return AddToAim(made.json, step, static_cast<float>(i));
        made.frame = Moved(Vec3(step[0], step[1], step[2]) * static_cast<float>(i)) * made.frame;
    });
}

void Ring(Copy copy, std::vector<Copy>& copies) {
    if (!copy.json.Find("ring")) return copies.push_back(copy);
    const int count = Take<int>(copy.json, "ring");
    const Vec3 about = Take(copy.json, "about", Vec3(0));
    const Json named = copy.json.Take("axis");
    const Vec3 axis = named == Json("x")                     ? RIGHT
                      : named == Json("z")                   ? FORWARD
                      : named.IsNull() || named == Json("y") ? UP
                                                             : Normalized(FromJson<Vec3>(named));
    const auto fan = Take<std::optional<float>>(copy.json, "fan");
    Multiply(copies, copy, count, [&](Copy& made, int i) {
        // A fan is centred on the unturned copy: 90 degrees over 3 copies gives -45, 0 and 45. A
        // full ring divides by `count`, so 4 copies stand at 0, 90, 180 and 270 and none doubles
        // the first. A lone copy takes this branch too, which avoids dividing by zero.
        const float angle = fan && count > 1 ? *fan * (i / (count - 1.0f) - 0.5f) : 360.0f * i / count;
        made.frame = Trs(about, AngleAxis(angle, axis), Vec3(1)) * Moved(-about) * made.frame;
    });
}

/// The point among a few random ones that is farthest from those taken, so that a scatter has no clumps.
Vec3 OpenSpot(Random& random, const Vec3& reach, std::vector<Vec3>& taken) {
    constexpr int TRIES = 8;
    Vec3 best{0};
    float bestGap = -1;
    for (int i = 0; i < TRIES; ++i) {
        Vec3 spot;
        for (int axis = 0; axis < 3; ++axis) spot[axis] = random.Range(-reach[axis], reach[axis]);
        float gap = 1e9f;
        for (const Vec3& other : taken) gap = std::min(gap, glm::distance(spot, other));
        if (gap > bestGap) bestGap = gap, best = spot;
    }
    return taken.emplace_back(best);
}

void Scatter(Copy copy, std::vector<Copy>& copies) {
    if (!copy.json.Find("scatter")) return copies.push_back(copy);
    const int count = Take<int>(copy.json, "scatter");
    auto spread = Take<std::vector<float>>(copy.json, "spread");
    const float vary = Take(copy.json, "vary", 0.25f);
    Random random(Take(copy.json, "seed", 1));
    const bool isAimed = copy.json.Find("aim");
    Expect(spread.size() == 3 || (isAimed && spread.size() == 2),
           "a scatter needs a 'spread' of [x, y, z], or of an aim");
    // An aim's third number is a fraction, which this makes count as much as the angles do.
    const float weight = isAimed ? 360 : 1;
    // A spread of two numbers gets 0 as its third, so the place along the target does not vary. A
    // third number of 0.2 becomes a reach of 72 below, and a spot at 36 is divided back to 0.1.
    spread.resize(3);
    std::vector<Vec3> taken;
    Multiply(copies, copy, count, [&](Copy& made, int) {
        const Vec3 spot = OpenSpot(random, {spread[0], spread[1], spread[2] * weight}, taken);
        made.growth *= 1 + random.Range(-vary, vary);
        if (isAimed) return AddToAim(made.json, {spot.x, spot.y, spot.z / weight}, 1);
        made.frame = Moved(spot) * made.frame;
    });
}

void Mirror(Copy copy, std::vector<Copy>& copies) {
    const bool isMirrored = Take(copy.json, "mirror", false);
    copies.push_back(copy);
    if (!isMirrored) return;
    // The reflection goes on the left, so it flips the whole result of the earlier steps across x
    // = 0, offsets included.
    copy.frame = Trs(Vec3(0), NO_ROTATION, {-1, 1, 1}) * copy.frame;
    copy.isMirrored = true;
    copies.push_back(copy);
}

void Condition(Copy copy, std::vector<Copy>& copies) {
    // Only a literal false drops the shape; a missing "if" keeps it.
    if (copy.json.Take("if") != Json(false)) copies.push_back(copy);
}

}  // namespace

std::vector<Copy> Repeat(const Json& entry) {
    Expect(entry.IsObject(), "a shape is written in braces");
    std::vector<Copy> copies{{entry}};
    for (const auto step : {Condition, Each, Aims, Row, Ring, Scatter, Mirror}) {
        for (Copy& copy : std::exchange(copies, {})) step(std::move(copy), copies);
    }
    return copies;
}

}  // namespace vx::bake
