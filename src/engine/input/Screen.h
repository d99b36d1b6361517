#pragma once

#include "engine/Service.h"
#include "engine/math/Math.h"

namespace vx {

/// The size of the picture in pixels, kept current by the frame loop.
class Screen {
public:
    static Vec2i Size() { return Service<Screen>()._size; }
    static void SetSize(Vec2i size) { Service<Screen>()._size = glm::max(size, Vec2i(1)); }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
    /// Turns pixels from the top left, as a window counts them, into pixels from the bottom left, and back.
    static Vec2 Flip(Vec2 point) { return {point.x, static_cast<float>(Size().y) - point.y}; }

private:
    Vec2i _size{540, 960};
};

}  // namespace vx
