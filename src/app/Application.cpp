/*
 * Feeds window events and frame time into the engine. Touches, wheel, text and key direction
 * gather in the Input service, while focus, pause and low memory go straight to the World. The
 * focus and pause flags swallow repeated events, so each message marks a real change. Losing focus
 * and every pause change also save the settings.
 */
#include "app/Application.h"

#include "engine/assets/DataChecksums.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using Kind = WindowEvent::Kind;

}  // namespace

Application::Application(Vec2i screenSize, std::uint64_t seed) : _engine({.seed = seed}) {
    DataChecksums(InstallFolder() / "data").ExpectAllIntact();
    // The size is set before the scene loads, so loading already sees the real screen.
    Screen::SetSize(screenSize);
    const std::string scene = Platform::Get().configuration.Text("startScene", "boot-scene");
    Assets::ExpectExists("scenes/" + scene, ObjectTree::EXTENSION);
    Scenes::Load(scene);
}

Application::~Application() {
    // Even when the focus is gone already: the game has been running since.
    _hasFocus = true;
    // SetFocus does nothing when the flag already matches, so setting it above is what lets this
    // call send the message and save.
    SetFocus(false);
}

void Application::Handle(const WindowEvent& event) {
    Input& input = Service<Input>();
    switch (event.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp: HandleTouch(event); break;
        case Kind::Wheel:
            // Wheel and text add up, because several events can arrive before one frame; key
            // direction and mouse position keep just the latest.
            input.wheel += event.value.y;
            input.mousePosition = Screen::Flip(event.position);
            break;
        case Kind::Text: input.typed += event.text; break;
        case Kind::KeyDirection: input.keyDirection = event.value; break;
        case Kind::FocusGained: SetFocus(true); break;
        case Kind::FocusLost: SetFocus(false); break;
        case Kind::Paused: SetPaused(true); break;
        case Kind::Resumed: SetPaused(false); break;
        case Kind::LowMemory: Service<World>().SendLowMemory(); break;
        case Kind::Quit: _isQuitting = true; break;
    }
}

void Application::Step(double realSeconds) {
    Platform::Get().Update(realSeconds);
    _engine.Step(realSeconds);
}

void Application::HandleTouch(const WindowEvent& event) {
    TouchEvent touch{TouchEvent::Kind::Down, event.finger, Screen::Flip(event.position)};
    if (event.kind != Kind::TouchDown) {
        // A finger that is not held is ignored. After a lost focus has cancelled a touch, its late
        // move or release ends here.
        if (!_fingers.contains(event.finger)) return;
        touch.kind = event.kind == Kind::TouchUp ? TouchEvent::Kind::Up : TouchEvent::Kind::Move;
    }
    _fingers[event.finger] = touch.position;
    if (event.kind == Kind::TouchUp) _fingers.erase(event.finger);
    Service<Input>().touches.push_back(touch);
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    if (hasFocus) return Service<World>().SendFocus(true);

    // The release of a held finger or key may go to another window.
    Input& input = Service<Input>();
    // Emptying the map while cancelling makes HandleTouch drop whatever these fingers still send.
    for (const auto& [finger, position] : std::exchange(_fingers, {})) {
        input.touches.push_back({TouchEvent::Kind::Cancel, finger, position});
    }
    input.keyDirection = Vec2(0);
    Service<World>().SendFocus(false);
    Platform::Get().settings.Save();
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    // Pausing takes the focus first and resuming gives it back last, so the world has the focus
    // only while unpaused. If FocusLost came earlier, this call does nothing.
    if (isPaused) SetFocus(false);
    AudioMixer::SetPaused(isPaused);
    Service<World>().SendPause(isPaused);
    if (!isPaused) SetFocus(true);
    // Needed besides the save in SetFocus, which is skipped if the focus was already gone.
    Platform::Get().settings.Save();
}

}  // namespace vx
