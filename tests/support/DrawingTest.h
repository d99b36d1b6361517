#pragma once

#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace vx {

/// A base class, so that the window is made before the engine and outlives it.
struct OffscreenWindow {
    Window window{{.isOffscreen = true}};
};

/// A running engine that can draw.
class DrawingTest : OffscreenWindow, public EngineTest {};

MATCHER_P(LooksLike, color, "looks like #" + color.Hex()) {
    const Color off = arg.ToColor() - color;
    *result_listener << "#" << arg.ToColor().Hex() << " with alpha " << arg.ToColor().a;
    return glm::length(Vec4(off.r, off.g, off.b, off.a)) < 0.03f;
}

}  // namespace vx
