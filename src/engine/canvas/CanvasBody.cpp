/*
 * Moves an anchored height under gravity, pushes and drag, between two stops. Pushes add up in
 * `_pending` until the next fixed step takes them all, and the velocity carries over from step to
 * step. Only y changes; x stays as it is.
 */
#include "engine/canvas/CanvasBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Error.h"
#include "engine/Time.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CanvasBody);

void CanvasBody::Describe(Fields& f) {
    f.Add("gravity", gravity);
    f.Add("mass", mass);
    f.Add("drag", drag);
    f.Add("bottom", bottom);
    f.Add("top", top);
    f.Add("bounce", bounce);
}

void CanvasBody::Validate() const {
    Expect(mass > 0, "a canvas body needs a mass above 0");
    Expect(bottom <= top, "a canvas body's bottom stop lies above its top one");
}

float CanvasBody::Y() const {
    return RectTransform::Of(GetObject()).AnchoredPosition().y;
}

void CanvasBody::PlaceAt(float y) {
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, std::clamp(y, bottom, top)});
    _velocity = 0;
    // Pushes that are still waiting are dropped too, or the next step would set the body moving
    // again.
    _pending = 0;
}

// Works on its arguments and changes no member, so it can also be run ahead to predict a path.
CanvasBody::Motion CanvasBody::Step(Motion motion, float impulse, float seconds) const {
    float velocity = motion.velocity + impulse / mass - gravity * seconds;
    // Without the floor a drag of 60 over 0.02 seconds would give a factor of -0.2 and reverse the
    // body.
    velocity *= std::max(0.0f, 1 - drag * seconds);
    float y = motion.y + velocity * seconds;
    // A stop turns the body back, and one that would come off it slower than a step of gravity rests there.
    if (y < bottom || y > top) {
        y = std::clamp(y, bottom, top);
        velocity *= -bounce;
        // At a gravity of 1500 and steps of 0.02 seconds the limit is 30: a hit at 50 with a
        // bounce of 0.5 leaves 25, so the body rests.
        if (std::abs(velocity) <= std::abs(gravity) * seconds) velocity = 0;
    }
    return {y, velocity};
}

void CanvasBody::OnFixedUpdate() {
    RectTransform& rect = RectTransform::Of(GetObject());
    const Vec2 at = rect.AnchoredPosition();
    const Motion next = Step({at.y, _velocity}, std::exchange(_pending, 0.0f), Time::Delta());
    _velocity = next.velocity;
    rect.SetAnchoredPosition({at.x, next.y});
}

}  // namespace vx
