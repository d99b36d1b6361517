#pragma once

#include <functional>
#include <optional>

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/math/Random.h"
#include "platform/Window.h"
#include "platform/scripted/ScriptedPlatform.h"

namespace vx::drive {

/// The game with its clock and its touches in the caller's hands. Positions are window pixels from the top left.
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;

    /// Starts the game and runs its first frame.
    explicit Driver(const LaunchOptions& options);

    /// Makes SIGTERM and SIGINT end the command under way and the reading of input, so the game still saves.
    static void StopOnSignals();
    static bool IsStopping();

    ScriptedPlatform& GetPlatform() { return _platform; }
    /// For a player's whims. It follows the seed, but leaves the game's own draws alone.
    Random& GetRandom() { return _random; }
    /// Call before drawing. A run that never draws is spared the cost of a GL context.
    void NeedGraphics();

    /// Runs one frame. Throws once the driver is stopping.
    void Step();
    void Wait(double seconds);
    /// Steps until the condition holds; false when the limit came first.
    bool WaitUntil(const std::function<bool()>& holds, double limitSeconds);

    /// Delivers an event and runs the frame that sees it.
    void Send(const WindowEvent& event);
    void TouchDown(Vec2 point) { Send({.kind = WindowEvent::Kind::TouchDown, .position = point}); }
    void TouchMove(Vec2 point) { Send({.kind = WindowEvent::Kind::TouchMove, .position = point}); }
    void TouchUp(Vec2 point) { Send({.kind = WindowEvent::Kind::TouchUp, .position = point}); }
    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Two fingers on either side of `center`, along x, from `fromApart` to `toApart` pixels apart.
    void Pinch(Vec2 center, float fromApart, float toApart, double seconds);

private:
    ScriptedPlatform _platform;
    std::optional<Window> _window;
    Application _application;
    Random _random;
};

}  // namespace vx::drive
