#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vx {

class Canvas;

/// What an object on a canvas inherits from those above it.
struct CanvasState {
    /// From the object's space to screen pixels, or to the units of a world-space canvas.
    Mat4 matrix{1};
    /// The object's rectangle in its own space.
    Rect rect;
    /// What masks leave visible, in screen pixels.
    Rect clip;
    Color tint;
    /// A pressed control is drawn smaller about a screen point, while its touch area stays as it is.
    Vec2 sinkCenter{0};
    float sinkScale = 1;
    int sortOrder = 0;
    bool interactable = true;
    bool blocksTouches = true;
    /// Drawn drained of colour, as part of a disabled control.
    bool isGreyed = false;
    bool isMasked = false;

    /// The upright box around a rectangle of the object's space, after `matrix`.
    Rect Bounds(const Rect& local) const;
};

/// A component that takes part in what a canvas shows.
class CanvasElement : public Component {
public:
    /// Changes how its object and everything below it is drawn and touched.
    virtual void Affect(CanvasState&) const {}
    /// Its object's rectangle, in that object's space.
    Rect LocalRect() const;
};

}  // namespace vx
