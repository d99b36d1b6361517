#include "engine/render/Renderer.h"

#include "engine/input/Screen.h"
#include "engine/render/RenderStage.h"

namespace vx {

// TODO(render)
void Renderer::DrawFrame() {}
Bitmap Renderer::Capture() {
    return Bitmap(Screen::Size());
}
Bitmap Renderer::Capture(const Camera&, Vec2i size) {
    return Bitmap(size);
}
void Renderer::Finish() {}
const FrameStats& Renderer::Stats() {
    return Service<FrameStats>();
}
void Renderer::SetSky(Asset<Sky> sky) {
    Service<RenderStage>().sky = std::move(sky);
}

}  // namespace vx
