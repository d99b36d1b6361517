#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Starts and stops tweens. Each belongs to a target: it goes on while that is inactive and is dropped when that is
/// destroyed. It reads its start value when it first runs, which is never inside the call that makes it.
namespace vx::Tweens {

/// Shows a progress, which runs from 0 to 1, or beyond with overshoot and incremental loops.
using Step = std::function<void(float progress)>;
/// Reads the start value and gives the step.
using Begin = std::function<Step(bool isRelative)>;

/// What all the others are made of. The tween also counts among those of `alias`.
Tween Start(const Entity& target, float seconds, Begin begin, const Entity* alias = nullptr);
/// An empty sequence, to be filled through the handle. It starts by itself.
Tween Sequence(const Entity& target);
/// Calls back after that many seconds.
Tween Delay(const Entity& target, float seconds, Action callback);

/// Stops the target's tweens where they stand. An object's tweens are those of its pose, anchored moves included; a
/// colour, alpha or fill belongs to its component.
void Kill(const Entity& target);
/// Stops them at their end values and runs their completions inside this call.
void Complete(const Entity& target);
/// Kills the tweens of an object and of its components.
void KillWithComponents(const Object& object);
bool IsTweening(const Entity& target);

/// Changes what `get()` reads to `to` through `set(value)`. For numbers, vectors and colours; integers are rounded.
template <class T, class Get, class Set>
Tween Property(const Entity& target, Get get, Set set, T to, float seconds, const Entity* alias = nullptr) {
    const auto begin = [=, set = std::move(set)](bool isRelative) -> Step {
        const T from = get();
        const T end = isRelative ? from + to : to;
        return [=](float progress) mutable {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(from + std::llrint((static_cast<double>(end) - from) * progress)));
            } else {
                set(progress == 1 ? end : from + (end - from) * progress);
            }
        };
    };
    return Start(target, seconds, begin, alias);
}

/// Hands `set` a value that runs from `from` to `to`.
template <class T, class Set>
Tween Value(const Entity& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    const auto get = [from] { return from; };
    return Property(target, get, std::move(set), to, seconds);
}

/// Changes a variable that lives as long as the target.
template <class T>
Tween Field(const Entity& target, T& field, std::type_identity_t<T> to, float seconds) {
    const auto get = [&field] { return field; };
    const auto set = [&field](const T& value) { field = value; };
    return Property(target, get, set, to, seconds);
}

enum class Axis { X, Y, Z };

Tween Move(Object& object, const Vec3& to, float seconds);
Tween LocalMove(Object& object, const Vec3& to, float seconds);
/// These leave the other axes alone.
Tween Move(Object& object, Axis axis, float to, float seconds);
Tween LocalMove(Object& object, Axis axis, float to, float seconds);
/// Moves in `hops` arcs that rise `height` above the straight line.
Tween Jump(Object& object, const Vec3& to, float height, int hops, float seconds);
Tween LocalJump(Object& object, const Vec3& to, float height, int hops, float seconds);
/// Each angle takes the shorter way round, unless the tween is relative.
Tween Rotate(Object& object, const Vec3& degrees, float seconds);
Tween LocalRotate(Object& object, const Vec3& degrees, float seconds);
Tween Scale(Object& object, const Vec3& to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween Scale(Object& object, Axis axis, float to, float seconds);

struct Shake {
    /// The reach along each axis.
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees a swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// These shake the local pose and end where they began.
Tween ShakePosition(Object& object, float seconds, const Shake& shake);
Tween ShakeRotation(Object& object, float seconds, const Shake& shake);
Tween ShakeScale(Object& object, float seconds, const Shake& shake);
/// Swells by `punch` and wobbles back like a spring.
Tween PunchScale(Object& object, const Vec3& punch, float seconds, int vibrato = 10);

/// For any component with GetColor and SetColor.
template <class T>
Tween Tint(T& target, const Color& to, float seconds) {
    const auto get = [&target] { return target.GetColor(); };
    const auto set = [&target](const Color& color) { target.SetColor(color); };
    return Property(target, get, set, to, seconds);
}

/// For any component with Alpha and SetAlpha.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    const auto get = [&target] { return target.Alpha(); };
    const auto set = [&target](float alpha) { target.SetAlpha(alpha); };
    return Property(target, get, set, to, seconds);
}

/// For any component with FillAmount and SetFillAmount.
template <class T>
Tween Fill(T& target, float to, float seconds) {
    const auto get = [&target] { return target.FillAmount(); };
    const auto set = [&target](float amount) { target.SetFillAmount(amount); };
    return Property(target, get, set, to, seconds);
}

/// For any component with AnchoredPosition and SetAnchoredPosition.
template <class T>
Tween AnchoredMove(T& target, const Vec2& to, float seconds) {
    const auto get = [&target] { return target.AnchoredPosition(); };
    const auto set = [&target](const Vec2& position) { target.SetAnchoredPosition(position); };
    return Property(target, get, set, to, seconds, &target.GetObject());
}

/// The same along X or Y alone.
template <class T>
Tween AnchoredMove(T& target, Axis axis, float to, float seconds) {
    const auto get = [&target, axis] { return target.AnchoredPosition()[static_cast<int>(axis)]; };
    const auto set = [&target, axis](float value) {
        Vec2 position = target.AnchoredPosition();
        position[static_cast<int>(axis)] = value;
        target.SetAnchoredPosition(position);
    };
    return Property(target, get, set, to, seconds, &target.GetObject());
}

}  // namespace vx::Tweens
