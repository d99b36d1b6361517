#pragma once

#include "engine/canvas/CanvasProbe.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace vx {

/// Touches the screen as a player does, a frame for each event. Points are screen pixels from the bottom left.
class CanvasTest : public EngineTest {
protected:
    void Touch(TouchEvent::Kind kind, Vec2 point, int finger = 0) {
        Service<Input>().touches.push_back({kind, finger, point});
        Step();
    }
    void Down(Vec2 point, int finger = 0) { Touch(TouchEvent::Kind::Down, point, finger); }
    void Move(Vec2 point, int finger = 0) { Touch(TouchEvent::Kind::Move, point, finger); }
    void Up(Vec2 point, int finger = 0) { Touch(TouchEvent::Kind::Up, point, finger); }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    /// Presses and moves, leaving the finger down.
    void Pull(Vec2 from, Vec2 to, int frames = 10) {
        Down(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    /// The middle of the visible control with that name or path.
    static Vec2 CenterOf(std::string_view control) {
        const auto entry = CanvasProbe::FindControl(control);
        Expect(entry.has_value(), "no control '{}' is visible", control);
        return entry->visibleRect.Center();
    }
};

}  // namespace vx
