/*
 * Builds the tweens that move, turn, scale and shake an object. Each public function picks a
 * PosePart, the getter and setter of one vector, and passes it to a helper that serves any part.
 * Plain changes go through Property; hops, turns and shakes give Start a function that reads the
 * pose when the tween begins and returns the step to run for each progress. Shakes are first laid
 * out as keyed offsets, then played by Displace.
 */
#include "engine/Service.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace vx::Tweens {
namespace {

/// One vector of an object's pose.
struct PosePart {
    Vec3 (*get)(const Object&);
    void (Object::*set)(const Vec3&);
};

constexpr PosePart POSITION{[](const Object& o) { return o.Position(); }, &Object::SetPosition};
constexpr PosePart LOCAL_POSITION{[](const Object& o) { return o.LocalPosition(); }, &Object::SetLocalPosition};
constexpr PosePart EULER{[](const Object& o) { return o.Euler(); }, &Object::SetEuler};
constexpr PosePart LOCAL_EULER{[](const Object& o) { return o.LocalEuler(); }, &Object::SetLocalEuler};
constexpr PosePart SCALE{[](const Object& o) { return o.LocalScale(); }, &Object::SetLocalScale};

// A type of its own gives the shakes their own generator from Service, apart from one asked for as
// plain Random.
struct ShakeRandom : Random {};

Tween Change(Object& object, PosePart part, const Vec3& to, float seconds) {
    const auto get = [&object, part] { return part.get(object); };
    const auto set = [&object, part](const Vec3& value) { (object.*part.set)(value); };
    return Property(object, get, set, to, seconds);
}

// Reads the vector afresh at each step and replaces one component, so tweens on other axes of the
// same part can run at the same time. A stored vector would undo their work.
Tween ChangeAxis(Object& object, PosePart part, Axis axis, float to, float seconds) {
    const auto get = [&object, part, axis] { return part.get(object)[static_cast<int>(axis)]; };
    const auto set = [&object, part, axis](float value) {
        Vec3 vector = part.get(object);
        vector[static_cast<int>(axis)] = value;
        (object.*part.set)(vector);
    };
    return Property(object, get, set, to, seconds);
}

Tween Hop(Object& object, PosePart part, Vec3 to, float height, int hops, float seconds) {
    return Start(object, seconds, [=, &object](bool isRelative) -> Step {
        // Read here and not in Hop itself, so a delay or an earlier tween in a sequence can still
        // move the object before the start is taken.
        const Vec3 from = part.get(object);
        const Vec3 end = isRelative ? from + to : to;
        return [=, &object](float progress) {
            // The place within the current hop, from 0 to 1. 4 * arc * (1 - arc) peaks at 1 in the
            // middle: with two hops, progress 0.25 gives arc 0.5 and the full height. At progress
            // 1 the arc is 0 again, so it lands on `end`. Fewer than one hop counts as one.
            const float arc = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
            (object.*part.set)(glm::mix(from, end, progress) + UP * (4 * height * arc * (1 - arc)));
        };
    });
}

Tween Turn(Object& object, PosePart part, Vec3 degrees, float seconds) {
    return Start(object, seconds, [=, &object](bool isRelative) -> Step {
        const Vec3 from = part.get(object);
        // Both cases yield an offset, not an end value. A relative 720 stays as it is and makes
        // two full turns, while an absolute goal is reached the short way round.
        const Vec3 turn = isRelative ? degrees : ShortestTurn(from, degrees);
        return [=, &object](float progress) { (object.*part.set)(from + turn * progress); };
    });
}

/// Adds offsets, keyed from 0 to 1, to the value that the part starts with.
Tween Displace(Object& object, PosePart part, float seconds, const Keyframes<Vec3>& offsets) {
    // The flag for relative tweens is ignored, as offsets already count from the start value.
    const auto begin = [=, &object](bool) -> Step {
        return [=, &object, from = part.get(object)](float t) { (object.*part.set)(from + offsets.Evaluate(t)); };
    };
    // The keys carry their own easing; another ease on top would bunch up the swings.
    return Start(object, seconds, begin).SetEase(Ease::Linear);
}

// Lays out swings to alternating sides, evenly spaced in time, with a zero offset at both ends so
// that the part returns to where it began.
Keyframes<Vec3> Swings(float seconds, const Shake& shake, const Vec3& firstDirection) {
    Random& random = Service<ShakeRandom>();
    // Ten swings a second for half a second give 5 steps, so keys at 0.2, 0.4, 0.6 and 0.8 lie
    // between the ends. At least 2 steps leave one swing in the middle.
    const int count = std::max(static_cast<int>(static_cast<float>(shake.vibrato) * seconds), 2);
    Keyframes<Vec3> offsets(Vec3(0));
    Vec3 direction = firstDirection;
    for (int i = 1; i < count; ++i) {
        // The first swing has full reach. With 5 steps the four swings fade as 1, 0.8, 0.6 and
        // 0.4.
        const float reach = shake.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
        // Axes without strength take no share of the swing.
        const Vec3 swing = Normalized(direction * glm::sign(glm::abs(shake.strength)));
        offsets.keys.push_back({static_cast<float>(i) / count, swing * shake.strength * reach, Ease::InOutSine});
        const float stray = random.Range(-shake.randomness, shake.randomness);
        // Goes to the other side of the start, turned off the straight line by up to `randomness`
        // degrees about a random axis.
        direction = AngleAxis(stray, Normalized(random.InsideSphere())) * -swing;
    }
    offsets.keys.push_back({1, Vec3(0), Ease::InOutSine});
    return offsets;
}

Tween Rattle(Object& object, PosePart part, float seconds, const Shake& shake) {
    return Displace(object, part, seconds, Swings(seconds, shake, Service<ShakeRandom>().InsideSphere()));
}

}  // namespace

// Goals are world positions here and in Jump; the Local versions count from the parent.
Tween Move(Object& object, const Vec3& to, float seconds) {
    return Change(object, POSITION, to, seconds);
}
Tween LocalMove(Object& object, const Vec3& to, float seconds) {
    return Change(object, LOCAL_POSITION, to, seconds);
}
Tween Move(Object& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, POSITION, axis, to, seconds);
}
Tween LocalMove(Object& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, LOCAL_POSITION, axis, to, seconds);
}
Tween Jump(Object& object, const Vec3& to, float height, int hops, float seconds) {
    return Hop(object, POSITION, to, height, hops, seconds);
}
Tween LocalJump(Object& object, const Vec3& to, float height, int hops, float seconds) {
    return Hop(object, LOCAL_POSITION, to, height, hops, seconds);
}
Tween Rotate(Object& object, const Vec3& degrees, float seconds) {
    return Turn(object, EULER, degrees, seconds);
}
Tween LocalRotate(Object& object, const Vec3& degrees, float seconds) {
    return Turn(object, LOCAL_EULER, degrees, seconds);
}
// Works on the local scale, as do the other scale tweens.
Tween Scale(Object& object, const Vec3& to, float seconds) {
    return Change(object, SCALE, to, seconds);
}
Tween Scale(Object& object, float to, float seconds) {
    return Change(object, SCALE, Vec3(to), seconds);
}
Tween Scale(Object& object, Axis axis, float to, float seconds) {
    return ChangeAxis(object, SCALE, axis, to, seconds);
}
// Shakes the local position, so the object still follows a parent that moves meanwhile.
Tween ShakePosition(Object& object, float seconds, const Shake& shake) {
    return Rattle(object, LOCAL_POSITION, seconds, shake);
}
Tween ShakeRotation(Object& object, float seconds, const Shake& shake) {
    return Rattle(object, LOCAL_EULER, seconds, shake);
}
Tween ShakeScale(Object& object, float seconds, const Shake& shake) {
    return Rattle(object, SCALE, seconds, shake);
}
Tween PunchScale(Object& object, const Vec3& punch, float seconds, int vibrato) {
    // Swings shares a unit length among the axes in use, which the factor makes up for. A punch of
    // (0.2, 0.2, 0) is scaled by 1.414 to 0.283, and its share of 0.707 brings the first swing
    // back to 0.2 on both axes.
    const Shake spring{punch * glm::length(glm::sign(punch)), vibrato, 0};
    return Displace(object, SCALE, seconds, Swings(seconds, spring, Vec3(1)));
}

}  // namespace vx::Tweens
