/*
 * Adds surfing around the shared roaming steps, which run first because RoamingState::OnBegin
 * fetches the body used here.
 */
#include "world/scene/SurfingState.h"

#include "world/player/PlayerController.h"

namespace vx {

void SurfingState::OnBegin() {
    RoamingState::OnBegin();
    if (_basicMovement) _basicMovement->StartSurfing();
}

void SurfingState::OnEnd() {
    RoamingState::OnEnd();
    if (!_basicMovement) return;
    _basicMovement->EndSurfing();
    _basicMovement->StartBasicMovement();
}

}  // namespace vx
