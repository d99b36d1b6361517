#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace vx {

/// Something the player or the device did.
struct WindowEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        /// `value.y` notches, positive away from the player, with the mouse at `position`.
        Wheel,
        /// `text` is UTF-8, with '\b' for backspace and '\n' for enter.
        Text,
        /// `value` is the direction of the held arrow or WASD keys, x right and y up, of length 1 or 0.
        KeyDirection,
        FocusGained,
        FocusLost,
        Paused,
        Resumed,
        LowMemory,
        /// The window was closed, or SIGTERM or SIGINT arrived.
        Quit,
    };

    Kind kind = Kind::Quit;
    /// The mouse and the first finger are 0.
    int finger = 0;
    /// Window pixels from the top left.
    glm::vec2 position{0};
    glm::vec2 value{0};
    std::string text;
};

}  // namespace vx
