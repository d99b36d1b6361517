#pragma once

#include <optional>

#include "engine/canvas/Anchor.h"
#include "engine/scene/Component.h"

namespace vx {

/// Gives an object a rectangle that hangs from its parent's. The pivot lies at the object's own position, so moving the
/// object and setting the anchored position are two views of one thing. Every change holds at once, down the tree, on
/// inactive objects too. An object without one shares its parent's rectangle.
class RectTransform final : public Component {
public:
    /// The object's own; one that fills the parent is added when it has none.
    static RectTransform& Of(Object& object);
    /// The rectangle of any object in its own space; empty for null and outside every canvas.
    static Rect RectOf(const Object* object);

    void Describe(Fields& f) override;
    void Validate() const override;
    void OnFilled(const Component* original) override;

    /// Where the pivot is, counted from the anchor, y up.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size as it is now.
    Vec2 Size() const { return _rect.Size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// How much larger it is than the area between its anchors: its size, unless it is stretched.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// Fractions of the parent's rectangle. Changing them, or the pivot, keeps anchored position and size delta.
    const Rect& Anchors() const { return _anchors; }
    void SetAnchors(const Rect& anchors);
    /// A fraction of its own rectangle: the point it turns and scales about.
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// In the object's own space.
    const Rect& LocalRect() const { return _rect; }
    /// Makes it cover an area of its parent's space, whatever its anchors and pivot.
    void Cover(const Rect& area);
    /// The world position of its middle.
    Vec3 WorldCenter() const { return GetObject().ToWorld(Vec3(_rect.Center(), 0)); }

private:
    /// The terse form in which content writes it.
    struct Authored {
        std::optional<Anchor> anchor;
        std::optional<Vec4> anchors;
        std::optional<Vec2> pivot;
        std::optional<Vec2> size;
        Vec2 at{0};
        Insets margin;
    };

    static void PlaceChildren(const Object& parent);
    void OnParentChanged(bool keptWorldPose) override;
    void OnAncestorChanged() override { Place(AnchoredPosition()); }
    void ReadAuthored();
    Rect AnchorSpan() const;
    void Place(Vec2 anchoredPosition);

    Authored _authored;
    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};
    Vec2 _anchoredPosition{0};
    /// The local position that goes with `_anchoredPosition`; whoever moves the object moves away from it.
    Vec2 _placedAt{0};
    Rect _rect;
};

}  // namespace vx
