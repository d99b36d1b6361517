/*
 * Turns touches into a pressed state and works out from the clock how deep the press looks, each
 * time the canvas walk calls Affect. No animation has to be stepped, and the object itself stays
 * unchanged.
 */
#include "engine/canvas/Control.h"

#include "engine/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float PRESS_SECONDS = 0.05f;
constexpr float RELEASE_SECONDS = 0.12f;
constexpr float PRESSED_SCALE = 0.93f;
constexpr Color PRESSED_TINT{0.84f, 0.84f, 0.88f, 1};

}  // namespace

void Control::Describe(Fields& f) {
    f.Add("interactable", _isInteractable);
    f.Add("pressLook", pressLook);
    f.Add("greyWhenDisabled", greyWhenDisabled);
    f.Operation("SetInteractable", this, &Control::SetInteractable);
}

void Control::Affect(CanvasState& state) const {
    // Added to what was inherited, so a control inside a greyed one stays grey.
    state.isGreyed |= greyWhenDisabled && !_isInteractable;
    const float depth = PressDepth();
    if (depth == 0 || pressLook == PressLook::None) return;
    state.tint = state.tint * Lerp(WHITE, PRESSED_TINT, depth);
    if (pressLook != PressLook::Sink) return;
    state.sinkScale = Lerp(1.0f, PRESSED_SCALE, depth);
    state.sinkCenter = state.Bounds(state.rect).Center();
}

bool Control::Answers() const {
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return _isInteractable && IsLive();
}

void Control::OnPointerDown(const Pointer&) {
    // A control that doesn't answer takes the touch but never looks pressed.
    SetPressed(Answers());
}

void Control::OnPointerUp(const Pointer&) {
    SetPressed(false);
}

void Control::OnDisable() {
    // Skips SetPressed, which would start the release fade. The early time makes PressDepth 0 at
    // once when the control is shown again.
    _isPressed = false;
    _pressChangedAt = -1;
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(_isPressed, pressed) != pressed) _pressChangedAt = Time::RealNow();
}

// Runs from 0 to 1. A press 0.025 s old gives 0.5, so a sinking control is drawn at 0.965 of its
// size; 0.03 s after a release it is 0.75.
float Control::PressDepth() const {
    const auto since = static_cast<float>(Time::RealNow() - _pressChangedAt);
    return _isPressed ? Clamp01(since / PRESS_SECONDS) : 1 - Clamp01(since / RELEASE_SECONDS);
}

}  // namespace vx
