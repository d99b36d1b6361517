/*
 * Passes its configured surface and checkpoint flag to whatever racer enters the trigger.
 * Colliders whose object has no IMonsterRace are ignored, so other objects may pass through
 * without effect.
 */
#include "minigames/race/MoveableEnviromentTrigger.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "minigames/race/IMonsterRace.h"

namespace vx {

VX_REGISTER(MoveableEnviromentTrigger);

void MoveableEnviromentTrigger::Describe(Fields& f) {
    f.Add("isSaveCheckpoint", isSaveCheckpoint);
    f.Add("moveableSurface", moveableSurface);
}

void MoveableEnviromentTrigger::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.GetObject().Get<IMonsterRace>())
        racer->SetMoveableEnviroment(moveableSurface, isSaveCheckpoint);
}

}  // namespace vx
