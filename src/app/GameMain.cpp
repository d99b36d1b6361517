/*
 * Runs the game in a desktop window. After the options are parsed, Play builds the platform,
 * window and application, then loops until a quit event: apply display requests, pass on events,
 * step, draw, present. Any standard exception ends up in main, which prints it and returns a
 * failure code.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/DisplayRequest.h"
#include "engine/input/Screen.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "platform/Window.h"
#include "platform/desktop/DesktopPlatform.h"

namespace vx {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

/// The share of its time that a frame lasts at least: a little under all, so that the display sets the pace when it
/// can.
constexpr double SHORTEST_FRAME = 0.9;
constexpr auto PAUSED_POLL = 100ms;

// The locals are destroyed in reverse order, so the application can still save through the
// platform while it shuts down.
void Play(const LaunchOptions& options) {
    DesktopPlatform platform(options.dataFolder, options.LoadConfiguration());
    Window window({.size = options.size});
    Application application(window.Size(), std::random_device()());
    AudioMixer::OpenDevice();
    DisplayRequest& display = Service<DisplayRequest>();

    for (auto lastFrame = Steady::now(); !application.IsQuitting();) {
        // Taking the request out of the service applies it once. The size is read afterwards, so
        // the frame uses the new one.
        if (const auto mode = std::exchange(display.mode, {})) window.SetMode(mode->size, mode->isFullScreen);
        Screen::SetSize(window.Size());
        for (const WindowEvent& event : window.PollEvents()) application.Handle(event);
        // Events are still polled during a pause, or the resume would go unnoticed.
        if (application.IsPaused()) {
            std::this_thread::sleep_for(PAUSED_POLL);
            continue;
        }
        const auto now = Steady::now();
        application.Step(Duration(now - std::exchange(lastFrame, now)).count());
        Renderer::DrawFrame();
        Renderer::Finish();
        // Measured before Present, so that a wait for the display does not count as work.
        Quality::ReportFrame(Duration(Steady::now() - now).count());
        window.Present();
        // Counted from the start of the frame: at 60 frames per second it lasts at least 0.9 / 60
        // s = 15 ms. The lower bound of 1 prevents a division by zero.
        std::this_thread::sleep_until(now + Duration(SHORTEST_FRAME / std::max(display.framesPerSecond, 1)));
    }
}

}  // namespace
}  // namespace vx

int main(int argc, char** argv) try {
    auto options = vx::LaunchOptions::Parse(vx::LaunchOptions::Program::Game, argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (options->dataFolder.empty()) options->dataFolder = vx::DesktopPlatform::UserFolder();
    vx::Play(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "vornix: {}\n", error.what());
    return EXIT_FAILURE;
}
