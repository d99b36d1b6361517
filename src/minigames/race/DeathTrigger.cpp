/*
 * Passes the entry of a racer on to the racer itself, which tells its lane; objects without an
 * IMonsterRace are ignored.
 */
#include "minigames/race/DeathTrigger.h"

#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "minigames/race/IMonsterRace.h"

namespace vx {

VX_REGISTER(DeathTrigger);

void DeathTrigger::OnTriggerEnter(Collider& other) {
    if (auto* racer = other.GetObject().Get<IMonsterRace>()) racer->SetDeathEnviroment();
}

}  // namespace vx
