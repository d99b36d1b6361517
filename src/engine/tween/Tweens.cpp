/*
 * Keeps one list of tween states, filled through Start, which Sequence and Delay go through as
 * well. Run advances the list for its phase, then drops the states that are no longer alive. Kill,
 * Complete and IsTweening find their tweens by the identity of the target or alias, and the list
 * itself shrinks only at the end of Run.
 */
#include "engine/tween/Tweens.h"

#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/tween/TweenState.h"

namespace vx {
namespace {

/// Owns every tween and advances those that no sequence drives, in the order they were made.
class TweenRunner {
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }

    // Hands out copies of the pointers, so a callback run by Complete may add tweens while the
    // caller still loops over the result.
    std::vector<std::shared_ptr<TweenState>> Of(const Entity& target) const {
        const EntityId id = target.Identity();
        std::vector<std::shared_ptr<TweenState>> found;
        for (const auto& tween : _tweens) {
            if ((tween->target == id || tween->alias == id) && tween->IsAlive()) found.push_back(tween);
        }
        return found;
    }

    void Run(Phase phase) {
        if (phase != Phase::Tweens && phase != Phase::FixedTweens) return;
        // By index: callbacks add tweens, which wait for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Refers to the state and not to the list's slot, so it stays valid when a callback's
            // Add makes the vector grow.
            TweenState& tween = *_tweens[i];
            if (tween.IsPart() || (tween.clock == TweenClock::FixedStep) != (phase == Phase::FixedTweens)) continue;
            const float seconds = tween.clock == TweenClock::Real ? Time::RealDelta() : Time::Delta();
            const bool hasFailed = seconds > 0 && !Log::Catch("tween", [&] { tween.Advance(seconds); });
            // A finished tween still counts as alive, so it is killed here for the sweep below to
            // drop it.
            if (hasFailed || tween.IsDone()) tween.Kill();
        }
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
    }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace

Tween Tweens::Start(const Entity& target, float seconds, Begin begin, const Entity* alias) {
    const auto state = std::make_shared<TweenState>();
    state->target = target.Identity();
    if (alias) state->alias = alias->Identity();
    state->duration = std::max(seconds, 0.0f);
    state->begin = std::move(begin);
    Service<TweenRunner>().Add(state);
    return Tween(state);
}

Tween Tweens::Sequence(const Entity& target) {
    return Start(target, 0, {}).SetEase(Ease::Linear);
}

// The wait is the tween's duration and the callback its completion, so Complete on the target runs
// it early.
Tween Tweens::Delay(const Entity& target, float seconds, Action callback) {
    return Start(target, seconds, {}).OnComplete(std::move(callback));
}

void Tweens::Kill(const Entity& target) {
    for (const auto& tween : Service<TweenRunner>().Of(target)) tween->Kill();
}

void Tweens::Complete(const Entity& target) {
    for (const auto& tween : Service<TweenRunner>().Of(target)) tween->Complete();
}

void Tweens::KillWithComponents(const Object& object) {
    Kill(object);
    for (const auto& component : object.Components()) Kill(*component);
}

// Finished parts are still alive and so still listed, hence the test of IsDone; a target without
// tweens gives false.
bool Tweens::IsTweening(const Entity& target) {
    return !std::ranges::all_of(Service<TweenRunner>().Of(target), &TweenState::IsDone);
}

}  // namespace vx
