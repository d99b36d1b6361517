#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace vx {

class Camera;
class Sky;

/// What the last frame or capture cost.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
    /// Spent on finding and building what to draw, apart from the graphics driver.
    double cpuSeconds = 0;

    void CountDraw(int corners) { ++draws, triangles += corners / 3; }
};

/// Draws the world as it stands, and changes nothing in it. Drawing needs a Window that outlives the engine.
namespace Renderer {

/// Draws every camera and then what lies over the screen into the window, at Screen::Size. The window presents it.
void DrawFrame();
/// Draws the same into a picture instead.
Bitmap Capture();
/// Draws one camera alone, live or not, at any size. A transparent background stays so.
Bitmap Capture(const Camera& camera, Vec2i size);
/// Waits until the driver has really drawn everything, for timing.
void Finish();
const FrameStats& Stats();

/// The sky of every camera without its own. Empty gives a fair day.
void SetSky(Asset<Sky> sky);

}  // namespace Renderer
}  // namespace vx
