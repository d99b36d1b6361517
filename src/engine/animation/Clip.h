#pragma once

#include "engine/animation/Channel.h"

namespace vx {

/// A piece of motion, and the state of an animator that plays it.
struct Clip {
    struct Cue {
        /// A fraction of the clip.
        float at = 0;
        std::string name;
    };

    struct BlendPoint {
        float value = 0;
        const Clip* clip = nullptr;
    };

    std::string name;
    float length = 1;
    bool loops = false;
    std::vector<Channel> channels;
    /// In order of time.
    std::vector<Cue> events;
    /// The events still come on time when another state cuts this one short.
    bool keepsEvents = false;
    /// Whether fading to it while it plays starts it again. A loop just goes on.
    bool restarts = true;
    /// Whether the set's ambient clips play on top of it.
    bool hasAmbient = true;

    /// Where the animator goes at the end, and in how many seconds.
    const Clip* next = nullptr;
    float fade = 0.1f;

    /// A clip with blend points plays the two that are nearest to a float parameter, in step.
    std::string blendBy;
    std::vector<BlendPoint> blend;
};

}  // namespace vx
