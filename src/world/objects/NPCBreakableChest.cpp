/*
 * Sets up a chest's guardian on its patrol path and reports its defeat. Setup stores the path, the
 * saved state and the enemy data, replaces any earlier creature, and places the new one on the
 * first waypoint. Losing the fight runs the callback given at setup.
 */
#include "world/objects/NPCBreakableChest.h"

#include "core/data/BreakableChestDatasSO.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "world/npc/PatrolPath.h"
#include "world/player/BaseController.h"

namespace vx {

VX_REGISTER(NPCBreakableChest);

void NPCBreakableChest::Describe(Fields& f) {
    f.Require("waypoints", waypoints);
}

void NPCBreakableChest::InitInBreakableChest(const BreakableChestItemDataSO& dataSO,
                                             std::shared_ptr<NPCDataRuntime> dataRuntime, Action onPlayerWin) {
    trigger = GetObject().GetInChildren<SphereCollider>();
    patrolPath = GetObject().GetInChildren<PatrolPath>();
    // A path that is already valid is kept, so setting up a reused guardian does not append the
    // same waypoints again.
    if (!patrolPath->IsValidPath()) {
        for (const Vec3& point : waypoints) patrolPath->AddWaypoint(point);
    }
    npcDataRuntime = std::move(dataRuntime);
    data = EnemyDataConfig(&dataSO.enemyDataConfig);
    _onPlayerWinFight = std::move(onPlayerWin);
    _isNotRespawn = true;

    // The old body goes before SpawnCharacterController brings in the new one.
    if (character) character->GetObject().Destroy();
    _monstersCache.clear();
    canGetData = true;
    SpawnCharacterController();
    // It starts its round from the first point, wherever the last guardian of this chest had got to.
    patrolPath->SetCurrentPoint(0);
    mtime = 0;
    // Relies on the current point having just been reset to 0.
    PlaceOnCurrentPoint();
    character->GetObject().SetRotation(LookRotation(BACK));
    ShowBody(true);
    moveState = MoveState::Path;
}

void NPCBreakableChest::OnLoseFight() {
    Call(_onPlayerWinFight);
}

}  // namespace vx
