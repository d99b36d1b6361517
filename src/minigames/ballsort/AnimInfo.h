#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Callbacks.h"

namespace vx {

/// One queued tween of the puzzle's own kit: a property of one object from a start to an end.
struct AnimInfo {
    static constexpr int TYPE_MOVE = 1;
    static constexpr int TYPE_ROTATE = 2;
    static constexpr int TYPE_SCALE = 3;
    /// A height factor by eased progress, for a move that should arc.
    using Curve = std::function<float(float)>;

    int type = TYPE_MOVE;
    /// Its end is worked out again from `byValue` when it becomes the first entry.
    bool isBy = false;
    Vec3 startValue{0};
    Vec3 endValue{0};
    Vec3 currentValue{0};
    Vec3 byValue{0};
    /// 0 marks an entry that has finished.
    float totalTime = 0;
    float currentTime = 0;
    int easeType = 0;
    Curve curve;

    static AnimInfo moveInfo() { return {.type = TYPE_MOVE}; }
    static AnimInfo rotateInfo() { return {.type = TYPE_ROTATE}; }
    static AnimInfo scaleInfo() { return {.type = TYPE_SCALE}; }
    static float ft(float t, int ease);
};

/// The queue that the three tween components share: only its first entry runs, one entry a frame.
namespace AnimQueue {

/// Appends an entry that starts at `from`. A relative one keeps `value` as its offset.
void Push(std::vector<AnimInfo>& list, AnimInfo info, const Vec3& from, const Vec3& value, bool isBy, float time,
          int ease);
/// Advances the first entry by `delta` seconds and writes the property through `set`. When the queue runs empty, the
/// end action runs; it stays set for the next time.
void Step(std::vector<AnimInfo>& list, const Action& endAction, float delta, const std::function<Vec3()>& get,
          const std::function<void(const Vec3&)>& set);

}  // namespace AnimQueue

}  // namespace vx
