#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// Tells tools and tests what the player can see and touch. Everything is in screen pixels from the bottom left.
namespace vx::CanvasProbe {

/// A control or label that is at least partly visible.
struct Entry {
    Ref<Object> object;
    std::string name;
    /// The object's FullName.
    std::string path;
    /// A label's text; for a control, that of the first label at or below it.
    std::string text;
    Rect rect;
    /// The part of `rect` that masks and the screen leave; tap the middle of this.
    Rect visibleRect;
    bool interactable = false;
    /// An interactable control that nothing listens to.
    bool unbound = false;
    /// Its text overflows, or it lies partly off the screen without being in a mask.
    bool clipped = false;
    /// A label's letters, in screen pixels as drawn, and the part of their intended size that is: less than 1 where
    /// the text shrinks to fit.
    float textSize = 0;
    float textScale = 1;
};

/// Everything that handles touches, back to front.
std::vector<Entry> Controls();
std::vector<Entry> Labels();
/// The frontmost control with that name, or whose path ends in it.
std::optional<Entry> FindControl(std::string_view nameOrPath);
/// The object whose handler a touch at that point would press; else the touch target that swallows it; else null.
Object* Hit(Vec2 point);

/// A drag from `center` by `radius` tilts the joystick fully.
struct JoystickPlace {
    Ref<Object> object;
    Vec2 center{0};
    float radius = 0;
};

/// The frontmost joystick that is shown.
std::optional<JoystickPlace> FindJoystick();

}  // namespace vx::CanvasProbe
