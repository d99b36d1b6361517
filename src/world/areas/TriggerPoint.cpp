/*
 * Exposes the three contact events as fields and raises one only if the touching collider carries
 * the "Player" tag.
 */
#include "world/areas/TriggerPoint.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"

namespace vx {

VX_REGISTER(TriggerPoint);

void TriggerPoint::Describe(Fields& f) {
    f.Add("onEnter", onEnter);
    f.Add("onStay", onStay);
    f.Add("onExit", onExit);
}

void TriggerPoint::Report(const Collider& other, Event& event) {
    if (other.HasTag("Player")) event.Raise();
}

}  // namespace vx
