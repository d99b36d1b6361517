#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/render/Drawable.h"

namespace vx {

class Camera;

enum class CanvasSpace {
    /// Covers the screen, and world positions on it are screen pixels.
    Screen,
    /// Covers the screen too, but stands `planeDistance` before a camera, so world positions on it are world units.
    Camera,
    /// Stands in the world like any object, with the size of its RectTransform. It takes no touches.
    World,
};

enum class CanvasScaling {
    /// As large as it can be with the whole reference area on the screen.
    Expand,
    /// Follows the screen's width at a match of 0 and its height at 1. On a screen wider than 3:4 it keeps the whole
    /// reference height on the screen.
    Match,
};

/// The top of a tree of graphics and controls, which it draws parents first. A canvas inside another only matters when
/// it overrides the sorting.
class Canvas final : public Drawable {
public:
    static inline const Vec2 REFERENCE_SIZE{1080, 1920};

    CanvasSpace space = CanvasSpace::Screen;
    /// For camera space; the main camera when empty.
    Ref<Camera> camera;
    float planeDistance = 10;
    /// Higher orders are drawn later and touched first. Equal ones follow the order of the scene tree.
    int sortOrder = 0;
    /// In world space: solid things do not hide it.
    bool onTop = false;
    /// Inside another canvas: use `sortOrder` and escape the masks above.
    bool overrideSorting = false;

    /// The outermost canvas at or above an object, or null.
    static Canvas* RootOf(const Object& object);
    /// Where a world position on the canvas of `object` is on the screen, in pixels from the bottom left.
    static Vec2 ToScreen(const Object& object, const Vec3& worldPoint);
    /// The point of the object's own space that lies under a screen point.
    static Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);

    void Describe(Fields& f) override;
    void OnFilled(const Component* original) override;
    void Draw(DrawQueue& queue) override;
    void DrawOverScreen(DrawQueue& queue) override;

    bool IsRoot() const { return RootOf(GetObject()) == this; }
    /// Screen pixels per reference pixel.
    float ScaleFactor() const;
    float Match() const { return _match; }
    /// Also switches to CanvasScaling::Match.
    void SetMatch(float match);
    /// The world position on this canvas that lies under a screen point.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    /// From its own space to screen pixels; in world space, no change.
    Mat4 DrawMatrix() const;
    /// Takes its size and pose from the screen. A live canvas does so every frame.
    void FitScreen();

private:
    void OnEnable() override;
    void OnCreate() override { FitScreen(); }
    void OnParentChanged(bool) override { OnAncestorChanged(); }
    void OnAncestorChanged() override;

    CanvasScaling _scaling = CanvasScaling::Expand;
    float _match = 0.5f;
};

}  // namespace vx
