/*
 * Runs one tween or sequence by seeking: Advance adds up time, and Seek turns the total into a
 * loop and a fraction, shows it and calls the callbacks. A sequence seeks its parts the same way,
 * each on its own time, so a part reads its start value only when the sequence reaches it. Parts
 * can be sought backwards and finish again in a later loop.
 */
#include "engine/tween/TweenState.h"

#include <limits>

namespace vx {
namespace {

/// Frames that add up to the duration reach it, whatever their rounding.
constexpr double SLACK = 1e-5;
constexpr double NEVER = std::numeric_limits<double>::infinity();

}  // namespace

void TweenState::Insert(double time, std::shared_ptr<TweenState> part) {
    // A state belongs to one sequence at most, and never to itself.
    if (!part || part->_isPart || part.get() == this) return;
    part->_isPart = true;
    // An endless part would make the sequence's duration infinite. The part's length is taken now,
    // so its later changes do not count.
    if (part->loops == Tween::FOREVER) part->loops = 1;
    duration = std::max(duration, time + part->Length());
    // Sorted by time; parts with equal times keep the order in which they were added.
    _parts.insert(std::ranges::upper_bound(_parts, time, {}, &Part::time), {time, std::move(part)});
}

double TweenState::Length() const {
    return loops == Tween::FOREVER ? NEVER : delay + duration * loops;
}

void TweenState::Advance(double seconds) {
    _elapsed += seconds;
    Seek(_elapsed);
}

void TweenState::Kill() {
    _isKilled = true;
    for (const Part& part : _parts) part.state->Kill();
}

void TweenState::Complete() {
    // The way to the end runs the update callback, which may be what asked for this.
    if (std::exchange(_isCompleting, true)) return;
    if (!IsDone() && loops != Tween::FOREVER) Seek(Length());
    Kill();
}

// Any callback may kill or complete this tween, hence the tests after each.
void TweenState::Seek(double time) {
    if (!IsAlive()) return;
    if (time < delay - SLACK) return Rewind();
    _isRewound = _isFinished = false;
    if (!std::exchange(_isStarted, true)) {
        if (begin) _step = begin(isRelative);
        Log::Catch("tween", [&] { Call(onStart); });
    }
    const bool isAtEnd = time >= Length() - SLACK;
    // With 3 loops of 2 seconds, time 5 gives 2.5 turns: loop 2, halfway. The end is set apart,
    // since 3 turns would otherwise show the start of a fourth loop.
    const double turns = isAtEnd ? loops : duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
    const int loop = isAtEnd ? loops - 1 : static_cast<int>(turns);
    // Plays each loop passed since the last call to its end, so a long frame skips no part's
    // callbacks. Parts then rewind, unless the next loop runs back from where they are.
    for (; !_parts.empty() && _loop < loop && IsAlive(); ++_loop) {
        Show(1, _loop);
        if (loopType != LoopType::BackAndForth) SeekParts(-NEVER);
    }
    _loop = loop;
    if (IsAlive()) Show(turns - loop, loop);
    if (IsAlive()) Log::Catch("tween", [&] { Call(onUpdate); });
    if (!isAtEnd || !IsAlive()) return;
    _isFinished = true;
    Log::Catch("tween", [&] { Call(onComplete); });
}

void TweenState::Rewind() {
    // Puts the start value back once, then leaves the target alone while waiting.
    if (std::exchange(_isRewound, true)) return;
    _isFinished = false;
    _loop = 0;
    if (_step) _step(0);
    SeekParts(-NEVER);
}

void TweenState::Show(double fraction, int loop) {
    if (loopType == LoopType::BackAndForth && loop % 2 == 1) fraction = 1 - fraction;
    const float progress = curve.Evaluate(static_cast<float>(fraction));
    // In loop 2 at progress 0.5 the step gets 2.5, so each loop builds on the one before.
    if (_step) _step(loopType == LoopType::Incremental ? progress + static_cast<float>(loop) : progress);
    SeekParts(progress * duration);
}

void TweenState::SeekParts(double position) {
    // Going back, later parts must rewind first. If two parts move one object, the earlier one
    // then has the last word.
    const bool isBackwards = position < std::exchange(_position, position);
    for (std::size_t i = 0; i < _parts.size() && IsAlive(); ++i) {
        // A copy, as a callback may insert parts and move the list's storage.
        const Part part = _parts[isBackwards ? _parts.size() - 1 - i : i];
        const double time = position - part.time;
        // A finished part is left alone past its end, or its completion would run in each update.
        if (!part.state->_isFinished || time < part.state->Length() - SLACK) part.state->Seek(time);
    }
}

}  // namespace vx
