#pragma once

#include "world/npc/NpcMonster.h"

namespace vx {

/// A wild creature that chases the player it notices, into a battle that cannot be run from. Once fought it notices
/// only a player who comes close, and then fights without a chase.
class NpcMonsterFollow : public NpcMonster {
public:
    static constexpr float NOTICE_SECONDS = 1;
    static constexpr float FOUGHT_NOTICE_SECONDS = 1.9f;
    static constexpr float ARRIVAL_SECONDS = 0.25f;
    static constexpr float CHASE_SPEED = 1.5f;

    float beginRadius = 2;
    float endRadius = 0.5f;

    void Init(const NPCDataConfig& record) override;
    void ToTargetDone() override;
    void AfterBattle(bool isWin) override;

protected:
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
};

}  // namespace vx
