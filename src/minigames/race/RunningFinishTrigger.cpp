/*
 * Tells a runner that it has reached the line; colliders without IRunning are ignored.
 */
#include "minigames/race/RunningFinishTrigger.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "minigames/race/IRunning.h"

namespace vx {

VX_REGISTER(RunningFinishTrigger);

void RunningFinishTrigger::OnTriggerEnter(Collider& other) {
    if (auto* runner = other.GetObject().Get<IRunning>()) runner->OnCollideWithFinishLine();
}

}  // namespace vx
