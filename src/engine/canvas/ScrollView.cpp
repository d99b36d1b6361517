/*
 * Moves the content by offsets within a range that Leeway measures afresh from the current layout,
 * so no scroll position is stored. OnDrag turns finger steps into shifts and sums them in
 * `_dragged`; OnLateUpdate makes a velocity of that sum, and once the finger is up Coast spends it
 * and springs back what lies past an end. Shift is the one method here that writes the content's
 * position. Jumps from code and the wheel end in StopMovement, which puts the content within its
 * ends.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRule.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Touches.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

/// Rates of exponential decay, per second.
constexpr float FRICTION = 2.5f;
constexpr float BRAKE_PAST_END = 30;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 25;
/// In reference pixels, and those per second.
constexpr float LONGEST_STRETCH = 300;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float RESTING_SPEED = 20;
constexpr float WHEEL_STEP = 160;

Vec2 Clamp(Vec2 value, const Rect& range) {
    return glm::clamp(value, range.min, range.max);
}

/// How far the content follows a finger that has pulled that far past an end, and the reverse.
Vec2 Stretch(Vec2 pull) {
    // Starts at half the finger's pace and nears LONGEST_STRETCH without reaching it: a pull of
    // 600 gives 600 * 300 / (600 + 600) = 150.
    return pull * LONGEST_STRETCH / (glm::abs(pull) + 2 * LONGEST_STRETCH);
}

Vec2 PullFor(Vec2 stretch) {
    // Solves Stretch for the pull, so 150 gives 600 again. The floor of 1 keeps the divisor
    // positive for content LONGEST_STRETCH or more past its end.
    return stretch * 2.0f * LONGEST_STRETCH / glm::max(LONGEST_STRETCH - glm::abs(stretch), 1.0f);
}

}  // namespace

VX_REGISTER(ScrollView);

void ScrollView::Describe(Fields& f) {
    f.Add("content", content);
    f.Add("axis", axis);
    f.Add("elastic", elastic);
    f.Add("inertia", inertia);
    f.Operation("ScrollToTop", this, &ScrollView::ScrollToTop);
}

void ScrollView::Validate() const {
    Expect(content && content->GetObject().Parent() && content->GetObject().Parent()->IsWithin(GetObject()),
           "needs a 'content' below it");
}

void ScrollView::OnFilled(const Component*) {
    if (!GetObject().Get<Mask>()) GetObject().Add<Mask>();
}

void ScrollView::OnCreate() {
    // A finger on anything inside catches the content, also when it presses a button there.
    Service<Touches>().onTouch.Add(this, [this](const Pointer&, Object* target) {
        if (target && target->IsWithin(GetObject())) _velocity = Vec2(0);
    });
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = Vec2(0);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect leeway = Leeway();
    const auto along = [&](int i, float whenShort) {
        // `max` aligns the low ends and `min` the high ones: a leeway from -150 to 50 gives 50 /
        // 200 = 0.25.
        return leeway.Size()[i] > 0 ? InverseLerp(leeway.max[i], leeway.min[i], 0) : whenShort;
    };
    return {along(0, 0), along(1, 1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    LayoutRule::RebuildNow(content->GetObject());
    const Rect leeway = Leeway();
    Shift(glm::mix(leeway.max, leeway.min, position));
    StopMovement();
}

void ScrollView::Reveal(const RectTransform& target) {
    LayoutRule::RebuildNow(content->GetObject());
    const Rect bounds = BoundsOf(target);
    const Rect view = LocalRect();
    // The last bound wins, so a target larger than the view shows its top right part. In a view
    // from 0 to 100, a target from -30 to 10 moves by 30.
    Shift(glm::min(glm::max(Vec2(0), view.min - bounds.min), view.max - bounds.max));
    StopMovement();
}

void ScrollView::StopMovement() {
    _velocity = Vec2(0);
    Shift(Clamp(Vec2(0), Leeway()));
    OnScrolled();
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    // A view inside another leaves drags across its own axis to the outer one.
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    const bool isAlong = glm::dot(travel, Axes()) >= glm::dot(travel, 1.0f - Axes());
    return content && (isAlong || !GetObject().Parent()->GetInParents<ScrollView>());
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    _isDragging = true;
    // Touches sends OnDrag with this same pointer right after, so starting one step back lets that
    // step count.
    _lastPoint = Canvas::ScreenToLocal(GetObject(), pointer.position - pointer.delta);
    // Catches content in mid-spring without a jump, by finding the pull that would have stretched
    // it this far.
    _pulled = PullFor(-Clamp(Vec2(0), Leeway()));
    _velocity = _dragged = Vec2(0);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const Vec2 point = Canvas::ScreenToLocal(GetObject(), pointer.position);
    const Vec2 step = (point - std::exchange(_lastPoint, point)) * Axes();
    const Rect leeway = Leeway();
    // Goes back to the end, then adds the whole pull and the new step. What Clamp cuts off is the
    // next pull, so a finger must return all of it before the content leaves its end.
    const Vec2 wanted = Clamp(Vec2(0), leeway) + _pulled + step;
    const Vec2 allowed = Clamp(wanted, leeway);
    _pulled = elastic ? wanted - allowed : Vec2(0);
    _dragged += step;
    Shift(allowed + Stretch(_pulled));
}

bool ScrollView::OnWheel(float notches) {
    Shift(Vec2(notches, -notches) * WHEEL_STEP);
    StopMovement();
    return true;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    if (!_isDragging) {
        Coast(seconds);
    } else if (inertia) {
        // A frame of 1/60 second keeps exp(-25 / 60), or 66%, of the old velocity, so a finger
        // that rests before lifting flings little or nothing.
        _velocity = Lerp(_dragged / seconds, _velocity, std::exp(-VELOCITY_SMOOTHING * seconds));
    }
    _dragged = Vec2(0);
    OnScrolled();
}

void ScrollView::Coast(float seconds) {
    const Rect leeway = Leeway();
    const Vec2 wanted = _velocity * seconds;
    Vec2 offset = Clamp(wanted, leeway);
    for (const int i : {0, 1}) {
        const float excess = wanted[i] - offset[i];
        // Only a finger or a fling bounces: content that code moves or resizes is put right at once.
        const bool springs = elastic && (_velocity[i] != 0 || _pulled[i] != 0) && std::abs(excess) > RESTING_DISTANCE;
        // From here `_pulled` is the distance left past the end, no longer a finger's pull. In
        // 1/60 second, 100 pixels shrink to 79.
        _pulled[i] = springs ? excess * std::exp(-SPRING * seconds) : 0;
        offset[i] += _pulled[i];
        _velocity[i] *= std::exp(-(excess != 0 ? BRAKE_PAST_END : FRICTION) * seconds);
        if (std::abs(_velocity[i]) < RESTING_SPEED) _velocity[i] = 0;
    }
    Shift(offset);
}

Rect ScrollView::BoundsOf(const RectTransform& inner) const {
    // By local poses, which also serve while a popup around the view is scaled to nothing.
    Rect bounds = inner.LocalRect();
    for (const Object* object = &inner.GetObject(); object && object != &GetObject(); object = object->Parent()) {
        const Vec2 scale = object->LocalScale();
        const Vec2 position = object->LocalPosition();
        bounds = {bounds.min * scale + position, bounds.max * scale + position};
    }
    return bounds;
}

Rect ScrollView::Leeway() const {
    if (!content) return {};
    const Rect view = LocalRect();
    const Rect bounds = BoundsOf(*content);
    const Vec2 toLowEnd = view.min - bounds.min;
    const Vec2 toHighEnd = view.max - bounds.max;
    // Content shorter than the view gets two equal limits, at the left and at the top. In a view
    // from 0 to 100, x from 0 to 50 gives 0 and 0, but 0 to 300 gives -200 and 0.
    const Vec2 least(std::min(toHighEnd.x, toLowEnd.x), toHighEnd.y);
    const Vec2 most(toLowEnd.x, std::max(toLowEnd.y, toHighEnd.y));
    return {least * Axes(), most * Axes()};
}

void ScrollView::Shift(Vec2 offset) {
    offset *= Axes();
    if (!content || offset == Vec2(0)) return;
    // The anchored position is in the parent's space: below a parent scaled by 2, a shift of 10
    // here is 5 there.
    for (const Object* object = content->GetObject().Parent(); object && object != &GetObject();
         object = object->Parent()) {
        offset /= glm::max(Vec2(object->LocalScale()), 1e-5f);
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

}  // namespace vx
