#pragma once

#include "world/npc/NpcController.h"

namespace vx {

class Warning;

/// What the two kinds of wild creature share: a roster that they go through, one creature per battle that the player
/// wins, and a body that stays away for a while after each of those.
class NpcMonster : public NpcController {
public:
    /// Above the highest point of the creature.
    static constexpr float SIGN_GAP = 0.25f;

    /// The whole roster, taken over from `data` by the first body.
    std::vector<EnemyDataConfig::Monster> _monstersCache;
    bool canGetData = true;
    /// The current creature.
    int _count = 0;
    /// The body's sign, which shows that it has noticed the player.
    Ref<Warning> warningSign;

    void SpawnCharacterController() override;
    bool CanPassNPC() const override { return NpcController::CanPassNPC(); }
    /// Also switches the trigger off while passing is allowed.
    void SetCanPassNPC(bool canPass) override;

    /// The creature won: the player lost.
    virtual void OnWinFight() {}
    /// The creature lost: the player won.
    virtual void OnLoseFight() {}
    /// Every second until the creature is back.
    void OnMonsterAppearUpdate(DateTime now);

    void ShowWarningSign();
    void HideWarningSign();
    bool IsWarningSignShown() const;

protected:
    /// Set by kinds that never come back once beaten.
    bool _isNotRespawn = false;

    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerExit(PlayerController& contact) override;
    /// Body and trigger, as the respawn time says.
    void ShowByRespawnTime();
    void ShowBody(bool shown);
    /// After a battle that the player won: the next creature, and away for a while.
    void Disappear();
    void StartBattle(bool canRun);

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace vx
