/*
 * Implements the handle through which callers set up, combine and stop a tween. It holds the
 * TweenState weakly, so each call first tries to lock it and does nothing once the state is gone.
 * Calls return the handle itself for chaining. The sequence calls reduce to two steps: moving
 * `joinTime` and `duration`, and inserting another tween's state.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace vx {

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the state alive through the change, even if a callback run by
    // Complete makes its owner let go.
    if (const auto state = _state.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    // A key's ease leads up to it, so it belongs to the second key.
    return With([&](TweenState& state) { state.curve = {{0, 0}, {1, 1, ease}}; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // Any negative count means endless, and 0 still plays once.
        state.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetRealTime(bool isRealTime) const {
    // There is one clock setting, so the last call wins: false also takes back SetFixedStep.
    return With([&](TweenState& state) { state.clock = isRealTime ? TweenClock::Real : TweenClock::Game; });
}

Tween Tween::SetFixedStep() const {
    return With([](TweenState& state) { state.clock = TweenClock::FixedStep; });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& state) { state.isRelative = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // The empty interval moves `joinTime` to the present end. After A of 1 second joined by B of
    // 2, an appended C starts at 2.
    return AppendInterval(0).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](TweenState& state) { state.Insert(state.joinTime, tween._state.lock()); });
}

Tween Tween::Insert(float time, const Tween& tween) const {
    return With([&](TweenState& state) { state.Insert(time, tween._state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        // Marks the start of the interval, not its end: a Join after it runs alongside the wait,
        // an Append follows it.
        state.joinTime = state.duration;
        state.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenState& state) {
        // The handle below is weak, so this pointer must hold the state until the sequence has
        // taken it over.
        const auto step = std::make_shared<TweenState>();
        step->target = state.target;
        Append(Tween(step).OnComplete(std::move(callback)));
    });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

bool Tween::IsDone() const {
    const auto state = _state.lock();
    return !state || state->IsDone();
}

}  // namespace vx
