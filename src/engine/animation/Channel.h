#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Keyframes.h"

namespace vx {

/// The numbers of a pose. Squash scales the height and keeps the volume. Field is anything that is not the pose.
enum class Lane { X, Y, Z, Rx, Ry, Rz, Sx, Sy, Sz, Squash, Field };

/// One number that clips can drive.
struct Slot {
    /// A joint, or an object below the animator; empty for the animator's own object.
    std::string target;
    Lane lane = Lane::Field;
    /// For Lane::Field: "active", or a component's field such as "Image.color.a".
    std::string field;

    bool IsAngle() const { return lane >= Lane::Rx && lane <= Lane::Rz; }
    bool IsFactor() const { return lane >= Lane::Sx && lane <= Lane::Squash; }
    bool operator==(const Slot&) const = default;
};

/// How one slot changes over a clip: keys, with a wave on top.
struct Channel {
    int slot = 0;
    Curve keys;
    /// The wave's height over time; empty without a wave.
    Curve amplitude;
    float cycles = 1;
    float phase = 0;
    /// The wave stays on one side, like a bouncing ball.
    bool bounces = false;
    /// How far it runs behind the clip, as a fraction of the clip.
    float lag = 0;
    /// -1 on the mirrored side of a pair.
    float sign = 1;
    /// The seconds that its keys are counted in; a clip that borrows it stretches them to its own length.
    float length = 1;
    bool loops = false;

    /// The value at a fraction of the clip.
    float Evaluate(float fraction) const;
};

/// The channels that one line of a clip, such as "ear*.rz": {"wave": 8}, stands for. New slots are added to `slots`.
std::vector<Channel> ReadChannels(std::string_view name, const Json& json, std::vector<Slot>& slots);

}  // namespace vx
