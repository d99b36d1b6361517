/*
 * Filters trigger contacts by the "Player" tag, so that other bodies never reach the two area
 * handlers, which are empty.
 */
#include "world/objects/FastTravelPlace.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"

namespace vx {

VX_REGISTER(FastTravelPlace);

void FastTravelPlace::Describe(Fields&) {}

void FastTravelPlace::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) InFastTravelArea();
}

void FastTravelPlace::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) OutFastTravelArea();
}

}  // namespace vx
