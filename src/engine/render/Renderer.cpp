/*
 * Turns the cameras in the RenderStage into pictures. Each view is first planned on the processor
 * and then drawn by the Device onto a Surface, either the screen's or that of a target texture.
 * DrawScreen runs the whole frame for both the window and the full capture, while the capture of
 * one camera uses a surface of its own. All of them start with BeginFrame, which resets the
 * statistics.
 */
#include "engine/render/Renderer.h"

#include <chrono>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderStage.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Device.h"

namespace vx {
namespace {

/// A target's size is meant for a screen this high. On a lower one it is drawn smaller, down to half.
constexpr float FULL_SCREEN_HEIGHT = 1920;

void DrawView(const Camera* camera, gl::Surface& surface) {
    const auto start = std::chrono::steady_clock::now();
    const ViewPlan plan(camera, surface.Size());
    // Adds up over all views of a frame; the clock stops before the device draws.
    Service<FrameStats>().cpuSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Service<gl::Device>().Draw(plan, surface);
}

gl::Surface& SurfaceOf(const Texture* target) {
    gl::Device& device = Service<gl::Device>();
    if (!target) return device.screen.Prepare(Screen::Size(), Quality::Current().samples);
    // A screen 1080 high gives 0.5625; one 720 high gives 0.375, which is raised to 0.5.
    const float scale = std::clamp(static_cast<float>(Screen::Size().y) / FULL_SCREEN_HEIGHT, 0.5f, 1.0f);
    return device.uploads.SurfaceOf(*target).Prepare(glm::ceil(Vec2(target->Size()) * scale),
                                                     Quality::Current().samples);
}

void BeginFrame() {
    Service<FrameStats>() = {};
    Service<gl::Device>().uploads.DropUnused();
}

gl::Surface& DrawScreen() {
    BeginFrame();
    // Sorts a copy, so the stage keeps its order of enabling.
    std::vector<Camera*> cameras = Service<RenderStage>().cameras;
    // False sorts before true, so cameras with a target come first and the screen's cameras can
    // show their pictures in the same frame.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    gl::Surface& screen = SurfaceOf(nullptr);
    screen.Discard();
    for (const Camera* camera : cameras) {
        gl::Surface& surface = SurfaceOf(camera->target.Get());
        DrawView(camera, surface);
        // The screen is resolved later, when the view without a camera is drawn.
        if (camera->target) surface.Resolve();
    }
    DrawView(nullptr, screen);
    return screen;
}

}  // namespace

void Renderer::DrawFrame() {
    DrawScreen().CopyToWindow();
}

Bitmap Renderer::Capture() {
    Bitmap picture = DrawScreen().Read();
    for (Rgba8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Bitmap Renderer::Capture(const Camera& camera, Vec2i size) {
    BeginFrame();
    gl::Surface surface;
    DrawView(&camera, surface.Prepare(size, Quality::Current().samples));
    surface.Resolve();
    Bitmap picture = surface.Read();
    for (Rgba8& pixel : picture.pixels) {
        const Color color = pixel.ToColor();
        // Undoes the multiplication by alpha: a red of 0.25 at alpha 0.5 becomes 0.5. Clear pixels
        // are skipped, as they would divide by zero.
        if (color.a > 0) pixel = Rgba8::From((color * (1 / color.a)).WithAlpha(color.a));
    }
    return picture;
}

void Renderer::Finish() {
    glFinish();
}

const FrameStats& Renderer::Stats() {
    return Service<FrameStats>();
}

void Renderer::SetSky(Asset<Sky> sky) {
    Service<RenderStage>().sky = std::move(sky);
}

}  // namespace vx
