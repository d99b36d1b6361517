#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/math/Math.h"
#include "platform/WindowEvent.h"

namespace vx {

/// The running game, as the window and the driver both see it: events go in, frames are stepped.
/// It needs a platform, and a window that it is drawn into must outlive it.
class Application {
public:
    /// Asks for the first scene: "boot-scene", or the one that the configuration names as `startScene`.
    /// Throws when the baked data is missing or damaged.
    Application(Vec2i screenSize, std::uint64_t seed);
    /// Tells the game that it has lost the focus, which is when it saves.
    ~Application();

    /// Input waits for the next frame; what the device reports is passed on at once.
    void Handle(const WindowEvent& event);
    void Step(double realSeconds);

    /// In the background, where no frames are wanted.
    bool IsPaused() const { return _isPaused; }
    bool IsQuitting() const { return _isQuitting; }

private:
    void HandleTouch(const WindowEvent& event);
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

    Engine _engine;
    /// Where each finger that is down was last.
    std::map<int, Vec2> _fingers;
    bool _hasFocus = true;
    bool _isPaused = false;
    bool _isQuitting = false;
};

}  // namespace vx
