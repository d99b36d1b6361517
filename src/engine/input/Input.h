#pragma once

#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/math/Math.h"

namespace vx {

/// One change of a finger, or of the mouse as finger 0.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int finger = 0;
    /// Screen pixels from the bottom left.
    Vec2 position{0};
};

/// What the player did since the last frame. The frame loop fills it before a step; the step's end empties it.
struct Input {
    std::vector<TouchEvent> touches;
    /// Typed UTF-8, with '\b' for backspace and '\n' for enter.
    std::string typed;
    /// Notches of the mouse wheel, positive away from the player, and where the mouse is.
    float wheel = 0;
    Vec2 mousePosition{0};
    /// The direction of the held arrow or WASD keys, x right and y up, of length 1 or 0. It lasts until changed.
    Vec2 keyDirection{0};

    void Run(Phase phase) {
        if (phase != Phase::Destruction) return;
        touches.clear();
        typed.clear();
        wheel = 0;
    }
};

}  // namespace vx
