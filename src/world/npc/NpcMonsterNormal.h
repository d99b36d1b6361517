#pragma once

#include "world/npc/NpcMonster.h"

namespace vx {

/// A wild creature on its path. Touching it starts, two seconds later, a battle that the player may run from.
class NpcMonsterNormal : public NpcMonster {
public:
    static constexpr float BATTLE_DELAY = 2;
    /// The sign goes a little before the battle begins.
    static constexpr float SIGN_SECONDS = 1.9f;

    void Init(const NPCDataConfig& record) override;
    void AfterBattle(bool isWin) override;

protected:
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
};

}  // namespace vx
