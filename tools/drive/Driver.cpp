/*
 * Runs the game frame by frame at a fixed step of a sixtieth of a second. Touches, waits and
 * gestures all end in Step, which throws once a signal has arrived, so even a long command stops
 * at the next frame.
 */
#include "drive/Driver.h"

#include <csignal>

#include "base/Error.h"
#include "engine/input/Screen.h"

namespace vx::drive {
namespace {

// Of the type that a signal handler may write; the handler does nothing else.
volatile std::sig_atomic_t isSignalled = false;

std::int64_t FramesIn(double seconds) {
    // Rounded, not cut off, so that a tiny error in the division cannot cost a frame: 0.5 seconds
    // is 30 frames.
    return std::llround(seconds / Driver::FRAME);
}

}  // namespace

Driver::Driver(const LaunchOptions& options)
    : _platform(options.dataFolder, options.LoadConfiguration()),
      _application(options.size, options.seed),
      _random(~options.seed) {
    _platform.GetDevice().language = options.language;
    if (options.now) _platform.GetClock().SetNow(*options.now);
    // Language and clock are set by now, so the first frame already sees them.
    Step();
}

void Driver::StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { isSignalled = true; };
    // SIGPIPE would otherwise end the process at once when the reader of the answers goes away.
    for (const int signal : {SIGTERM, SIGINT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

bool Driver::IsStopping() {
    return isSignalled;
}

void Driver::NeedGraphics() {
    if (!_window) _window.emplace(Window::Options{.size = Screen::Size(), .isOffscreen = true});
}

void Driver::Step() {
    Expect(!IsStopping(), "interrupted");
    _application.Step(FRAME);
}

void Driver::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& holds, double limitSeconds) {
    // Tested before the first step and again after the last, so a limit of 0 still asks once.
    for (auto frames = FramesIn(limitSeconds); !holds(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Send(const WindowEvent& event) {
    _application.Handle(event);
    Step();
}

void Driver::Hold(Vec2 point, double seconds) {
    TouchDown(point);
    Wait(seconds);
    TouchUp(point);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    TouchDown(from);
    // At least one move, so that even a drag of no length in time reaches its end before the
    // finger lifts.
    const auto frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        TouchMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    TouchUp(to);
}

void Driver::Pinch(Vec2 center, float fromApart, float toApart, double seconds) {
    using enum WindowEvent::Kind;
    const auto fingers = [&](WindowEvent::Kind kind, float apart) {
        for (const int finger : {0, 1}) {
            // Half the distance to each side: 100 apart around x 300 puts the fingers at 250 and
            // 350.
            const Vec2 side((finger == 0 ? -apart : apart) / 2, 0);
            Send({.kind = kind, .finger = finger, .position = center + side});
        }
    };
    fingers(TouchDown, fromApart);
    const auto frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t frame = 1; frame <= frames; ++frame)
        fingers(TouchMove, std::lerp(fromApart, toApart, static_cast<float>(frame) / static_cast<float>(frames)));
    fingers(TouchUp, toApart);
}

}  // namespace vx::drive
