#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace vx {

/// What the game would like of the display: `Service<DisplayRequest>()`. The frame loop carries it out.
struct DisplayRequest {
    struct Mode {
        Vec2i size{0};
        bool isFullScreen = false;
    };

    /// Emptied once it has been applied.
    std::optional<Mode> mode;
    int framesPerSecond = 60;
};

}  // namespace vx
