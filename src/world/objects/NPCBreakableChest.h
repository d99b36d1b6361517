#pragma once

#include <memory>

#include "core/data/EnemyDataConfig.h"
#include "world/npc/NpcController.h"

namespace vx {

class BreakableChestItemDataSO;
class MonsterController;
struct NPCDataRuntime;

/// The creature that guards a breakable chest. Beating it claims the chest; it never comes back.
// TODO(world): derive from the wild creature on its path once it is in, so that touching the guardian starts a
// wild battle whose won end runs OnLoseFight.
class NPCBreakableChest : public NpcController {
public:
    /// A fresh body and roster each time, as a pooled chest may bring back an old guardian.
    void InitInBreakableChest(const BreakableChestItemDataSO& dataSO, std::shared_ptr<NPCDataRuntime> dataRuntime,
                              Action onPlayerWin);
    /// Named from the guardian's side: it lost, so the player won.
    void OnLoseFight();

    const EnemyDataConfig& Data() const { return _data; }
    MonsterController* Character() const;

private:
    void DespawnCharacter();

    EnemyDataConfig _data;
    std::shared_ptr<NPCDataRuntime> _npcDataRuntime;
    Ref<MonsterController> _character;
    Action _onPlayerWinFight;
};

}  // namespace vx
