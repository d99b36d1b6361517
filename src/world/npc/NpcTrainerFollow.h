#pragma once

#include "world/npc/NpcTrainer.h"

namespace vx {

class BoxCollider;

/// A trainer who watches an area, walks up to the player who steps into it and challenges. Once beaten it may give a
/// creature, walks back onto its path and only talks from then on; a player it beats is sent back out of its area.
class NpcTrainerFollow : public NpcTrainer {
public:
    /// x: the species of the gift creature, y: its level.
    Vec2 monsterGiftId{0};
    /// The watched area; the sphere serves once it has been fought.
    Ref<BoxCollider> triggerBox;
    /// False from a battle that the player lost until the player has left.
    bool canBattle = true;

    void Init(const NPCDataConfig& record) override;
    void SetNameIcon() override;
    void AfterBattle(bool isWin) override;
    void ToTargetDone() override;

    /// Back onto its path, talking only from then on.
    void GoToPath();

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
    void OnPlayerExit(PlayerController& contact) override;

private:
    /// Adds the gift creature, when it gives one.
    bool GiveMonster();
    void ShowMonsterPopup();
    void PushBack();
    /// When the player has gone before the trainer got there.
    void GiveUp();
    /// Every character stands still while it holds the world.
    void HoldWorld(bool hold);

    bool _holdsWorld = false;
};

}  // namespace vx
