/*
 * Switches the trail off on enabling, schedules it to come on after TRAIL_DELAY, and switches it
 * off again on disabling.
 */
#include "world/player/SurfingVehicle.h"

#include "core/template/Timer.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float TRAIL_DELAY = 1;

}  // namespace

VX_REGISTER(SurfingVehicle);

void SurfingVehicle::Describe(Fields& f) {
    f.Require("trail", trail);
}

void SurfingVehicle::OnEnable() {
    trail->SetActive(false);
    Timer::Schedule(this, TRAIL_DELAY, [this] { trail->SetActive(true); });
}

}  // namespace vx
