#pragma once

#include <memory>
#include <vector>

#include "world/npc/NpcMonsterNormal.h"

namespace vx {

class BreakableChestItemDataSO;

/// The creature that guards a breakable chest. It fights like any wild creature on its path; beating it claims the
/// chest, and it never comes back.
class NPCBreakableChest : public NpcMonsterNormal {
public:
    /// Where it walks, about the chest.
    std::vector<Vec3> waypoints;

    void Describe(Fields& f) override;

    /// A fresh body and roster each time, as a pooled chest may bring back its last guardian.
    void InitInBreakableChest(const BreakableChestItemDataSO& dataSO, std::shared_ptr<NPCDataRuntime> dataRuntime,
                              Action onPlayerWin);
    void OnLoseFight() override;

private:
    Action _onPlayerWinFight;
};

}  // namespace vx
