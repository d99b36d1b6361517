#pragma once

#include <vector>

#include "engine/Service.h"
#include "engine/canvas/CanvasElement.h"

namespace vx {

class Graphic;

/// An object of a canvas with all that it inherits.
struct CanvasItem {
    Object* object = nullptr;
    CanvasState state;
    /// What it draws; null in an item that only stands for the touch area of a control.
    Graphic* graphic = nullptr;

    bool IsTouchTarget() const;
    /// Whether a screen point lies in its rectangle and inside its masks.
    bool Contains(Vec2 screenPoint) const;
};

/// The service that knows the live canvases. Nothing is derived from their trees until a picture or a touch needs it.
class Canvases {
public:
    void Add(Canvas& canvas);
    void Run(Phase phase);

    /// The graphics and touch areas that cover the screen, back to front. Valid until an object is destroyed.
    std::vector<CanvasItem> ScreenItems();
    /// The same for one outermost canvas; in world space, in that canvas's own units.
    static std::vector<CanvasItem> ItemsOf(const Canvas& root);
    /// One of the live canvases that cover the screen, or null.
    const Canvas* FirstOnScreen() const;
    /// The frontmost touch target at a screen point, or null.
    Object* HitTest(Vec2 screenPoint);

private:
    /// The live outermost canvases that cover the screen, in the order of the scene tree.
    std::vector<Canvas*> ScreenRoots() const;

    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace vx
