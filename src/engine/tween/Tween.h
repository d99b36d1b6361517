#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class TweenState;

enum class LoopType { Restart, BackAndForth, Incremental };

/// A handle to a running tween or sequence; Tweens.h starts them. A routine can await it. An empty handle, or one whose
/// tween has ended, is done and ignores every call.
///
///     Tweens::Scale(card, 1.2f, 0.3f).SetEase(Ease::OutBack).SetRealTime().OnComplete(Guard([this] { Flip(); }));
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// The default is OutQuad; for sequences and shakes it is Linear.
    Tween SetEase(Ease ease) const;
    /// The curve gives the progress for times from 0 to 1.
    Tween SetEase(Curve curve) const;
    /// Waits once, before the start value is read.
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or FOREVER. There and back again counts as two.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Advances with the fixed steps instead of the frames.
    Tween SetFixedStep() const;
    /// Takes the end value as an offset from the start. A relative rotation may go beyond a full turn.
    Tween SetRelative() const;

    /// Each replaces the callback set before. They never run after the target is destroyed.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// These fill a sequence, which takes the tween over and runs it on its own clock. Set its delay and loops first.
    Tween Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float time, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    /// Stops it where it stands, without its completion.
    void Kill() const;
    /// Stops it at its end value and runs its completion inside this call. An endless one is only killed.
    void Complete() const;
    bool IsDone() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace vx
