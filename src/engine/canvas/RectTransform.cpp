/*
 * Turns anchors, pivot, size delta and anchored position into a local position and a rectangle.
 * The setters end in `Place`, which writes both and, if the rectangle changed, goes on to the
 * children and invalidates the layout rules. Authored fields are resolved once by `ReadAuthored`;
 * after that the resolved fields count. Code may also move the object directly, which
 * `AnchoredPosition` picks up by comparing with `_placedAt`.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/LayoutRule.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(RectTransform);

RectTransform& RectTransform::Of(Object& object) {
    if (auto* own = object.Get<RectTransform>()) return *own;
    auto& added = object.Add<RectTransform>();
    added.ReadAuthored();
    // The children hung from the next rectangle further up until now, so they are placed again
    // within the new one.
    PlaceChildren(object);
    return added;
}

Rect RectTransform::RectOf(const Object* object) {
    const RectTransform* nearest = object ? object->GetInParents<RectTransform>() : nullptr;
    return nearest ? nearest->_rect : Rect{};
}

void RectTransform::Describe(Fields& f) {
    f.Add("anchor", _authored.anchor);
    f.Add("anchors", _authored.anchors);
    f.Add("pivot", _authored.pivot);
    f.Add("at", _authored.at);
    f.Add("size", _authored.size);
    f.Add("margin", _authored.margin);
}

void RectTransform::Validate() const {
    Expect(!_authored.anchor || !_authored.anchors, "give either 'anchor' or 'anchors'");
    const Vec2 size = _authored.size.value_or(Vec2(0));
    Expect(size.x >= 0 && size.y >= 0, "'size' is negative");
    Expect(_anchors.Size().x >= 0 && _anchors.Size().y >= 0, "'anchors' is [left, bottom, right, top]");
}

void RectTransform::OnFilled(const Component* original) {
    if (!original) return ReadAuthored();
    // A copy takes the resolved state, not the authored one, so changes made to the original since
    // it was read carry over.
    const auto& from = static_cast<const RectTransform&>(*original);
    _anchors = from._anchors;
    _pivot = from._pivot;
    _sizeDelta = from._sizeDelta;
    _anchoredPosition = from._anchoredPosition;
    _placedAt = from._placedAt;
    _rect = from._rect;
}

void RectTransform::ReadAuthored() {
    const auto& [anchor, anchors, pivot, size, at, margin] = _authored;
    // With neither anchor form given, a size means centred and no size means filling the parent.
    _anchors = anchors ? Rect{{anchors->x, anchors->y}, {anchors->z, anchors->w}}
                       : AnchorArea(anchor.value_or(size ? Anchor::Center : Anchor::Fill));
    _pivot = pivot.value_or(anchors ? Vec2(0.5f) : _anchors.Center());
    // On a fresh component both stored positions are zero, so this adds `at` to the local position
    // that the object already has.
    Vec2 position = at + AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const bool isStretched = _anchors.Size()[axis] > 0;
        _sizeDelta[axis] = isStretched ? -margin.Total()[axis] : size.value_or(Vec2(0))[axis];
        // With margins of 10 left and 30 right, pivot 0.5 and a parent 200 wide, a stretched axis
        // gets a delta of -40 and an offset of -10: it is 160 wide and runs from 10 to 170.
        position[axis] += Lerp(margin.Low(), -margin.High(), isStretched ? _pivot[axis] : _anchors.min[axis])[axis];
    }
    Place(position);
}

Vec2 RectTransform::AnchoredPosition() const {
    // An object placed at 50 for an anchored position of 10, then moved to 65, reads 25.
    return _anchoredPosition + (Vec2(GetObject().LocalPosition()) - _placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place(position);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan().Size());
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    Place(AnchoredPosition());
}

void RectTransform::SetAnchors(const Rect& anchors) {
    _anchors = anchors;
    Place(AnchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Place(AnchoredPosition());
}

void RectTransform::Cover(const Rect& area) {
    const Rect span = AnchorSpan();
    _sizeDelta = area.Size() - span.Size();
    // The pivot's offset from the same fraction of the span. For a span of 0 to 100, an area of 20
    // to 60 and pivot 0.5, the delta is -60 and the position -10, which puts the pivot at 40.
    Place(area.min - span.min + _sizeDelta * _pivot);
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    if (!keptWorldPose) return Place(AnchoredPosition());
    // The stored anchored position belongs to the old parent, so it is derived anew from the area
    // that the object now occupies.
    const Vec2 position = GetObject().LocalPosition();
    Cover({position + _rect.min, position + _rect.max});
}

Rect RectTransform::AnchorSpan() const {
    const Rect parent = RectOf(GetObject().Parent());
    return {parent.min + parent.Size() * _anchors.min, parent.min + parent.Size() * _anchors.max};
}

void RectTransform::Place(Vec2 anchoredPosition) {
    Object& object = GetObject();
    const Rect span = AnchorSpan();
    _anchoredPosition = anchoredPosition;
    // Has to match the local position set next, or `AnchoredPosition` would report a move that
    // nobody made.
    _placedAt = span.min + span.Size() * _pivot + anchoredPosition;
    object.SetLocalPosition({_placedAt, object.LocalPosition().z});

    const Vec2 size = span.Size() + _sizeDelta;
    // The pivot is the origin: a size of 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // Children hang from the rectangle in this object's space, so a mere move leaves them right
    // and needs no new layout.
    if (std::exchange(_rect, rect) == rect) return;
    PlaceChildren(object);
    LayoutRule::Invalidate(object);
}

void RectTransform::PlaceChildren(const Object& parent) {
    for (const auto& child : parent.Children()) {
        if (auto* transform = child->Get<RectTransform>()) {
            transform->Place(transform->AnchoredPosition());
        } else {
            // An object without a transform passes its parent's rectangle on, so the search
            // continues below it.
            PlaceChildren(*child);
        }
    }
}

}  // namespace vx
