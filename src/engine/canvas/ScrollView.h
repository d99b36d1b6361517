#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Pointer.h"

namespace vx {

class RectTransform;

enum class ScrollAxis { Vertical, Horizontal, Both };

/// Shows its content through its own rectangle and lets a finger or the wheel move it, in real time. It brings its own
/// Mask, so disabling it only stops the scrolling. Content that is too small rests at the top left.
class ScrollView : public CanvasElement, public PointerHandler {
public:
    /// Lies below this object, unrotated. It may be swapped at any time.
    Ref<RectTransform> content;
    ScrollAxis axis = ScrollAxis::Vertical;
    /// Whether the content can be pulled past its ends and springs back.
    bool elastic = true;
    bool inertia = true;

    void Describe(Fields& f) override;
    void Validate() const override;
    void OnFilled(const Component* original) override;

    /// From (0, 0) at the content's bottom left to (1, 1) at its top right.
    Vec2 NormalizedPosition() const;
    /// Brings the content's layout up to date first, and stops any movement.
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
    void ScrollToTop() { SetVerticalPosition(1); }
    /// Scrolls as little as shows all of something in the content.
    void Reveal(const RectTransform& target);
    /// Stops, with the content within its ends.
    void StopMovement();

    bool WantsDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { _isDragging = false; }
    bool OnWheel(float notches) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// The content may have moved, or the view changed size.
    virtual void OnScrolled() {}
    /// Where something below it lies, in this object's space.
    Rect BoundsOf(const RectTransform& inner) const;

private:
    void OnLateUpdate() override;
    Vec2 Axes() const { return {axis != ScrollAxis::Vertical, axis != ScrollAxis::Horizontal}; }
    /// The least and the most that the content can be moved from where it is and stay within its ends.
    Rect Leeway() const;
    void Shift(Vec2 offset);
    void Coast(float seconds);

    Vec2 _velocity{0};
    Vec2 _lastPoint{0};
    /// How far the finger moved in this frame, and how far it has pulled past the ends.
    Vec2 _dragged{0};
    Vec2 _pulled{0};
    bool _isDragging = false;
};

}  // namespace vx
