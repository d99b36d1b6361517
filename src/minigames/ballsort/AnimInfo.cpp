/*
 * Fills and advances the puzzle's tween queues. Push appends an entry, and Step moves the first
 * one on by a frame, removes it when its time is up and starts the next from the property's
 * present value.
 */
#include "minigames/ballsort/AnimInfo.h"

#include <algorithm>

#include "minigames/ballsort/OwnAnimationFormular.h"

namespace vx {

float AnimInfo::ft(float t, int ease) {
    return OwnAnimationFormular::ft(t, ease);
}

void AnimQueue::Push(std::vector<AnimInfo>& list, AnimInfo info, const Vec3& from, const Vec3& value, bool isBy,
                     float time, int ease) {
    info.isBy = isBy;
    info.startValue = from;
    info.endValue = isBy ? from + value : value;
    if (isBy) info.byValue = value;
    info.totalTime = time;
    info.currentTime = 0;
    info.easeType = ease;
    list.push_back(std::move(info));
}

void AnimQueue::Step(std::vector<AnimInfo>& list, const Action& endAction, float delta,
                     const std::function<Vec3()>& get, const std::function<void(const Vec3&)>& set) {
    // An empty queue returns here, so the end action runs once per emptying and not on every
    // frame.
    if (list.empty()) return;
    AnimInfo& first = list.front();
    if (first.totalTime > 0) {
        first.currentTime = std::min(first.currentTime + delta, first.totalTime);
        const float e = AnimInfo::ft(first.currentTime / first.totalTime, first.easeType);
        Vec3 value = first.startValue + (first.endValue - first.startValue) * e;
        // The curve multiplies the whole height, not just the distance covered.
        if (first.curve) value.y *= first.curve(e);
        set(value);
        if (first.currentTime < first.totalTime) return;
        first.totalTime = 0;
    }
    list.erase(list.begin());
    if (!list.empty()) {
        // A queued entry chains from wherever the one before it really ended.
        AnimInfo& next = list.front();
        next.startValue = get();
        // A relative entry of +2 that was queued from 0 runs from 5 to 7 if the property now
        // stands at 5.
        if (next.isBy) next.endValue = next.startValue + next.byValue;
        return;
    }
    // The action may set another one, or destroy the object, while it runs.
    if (const Action end = endAction) end();
}

}  // namespace vx
