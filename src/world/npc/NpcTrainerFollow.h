#pragma once

#include "world/npc/NpcController.h"

namespace vx {

class BoxCollider;

/// A trainer who watches an area, walks up to the player who steps into it and challenges. Once beaten it may give a
/// creature, walks back onto its path and only talks from then on; a player it beats is sent back out of its area.
class NpcTrainerFollow : public NpcController {
public:
    /// x: the species of the gift creature, y: its level.
    Vec2 monsterGiftId{0};
    std::vector<std::string> randomContents;
    std::vector<std::string> fightContents;
    std::vector<std::string> winContents;
    std::vector<std::string> loseContents;
    /// The watched area; the sphere serves once it has been fought.
    Ref<BoxCollider> triggerBox;
    /// False from a battle that the player lost until the player has left.
    bool canBattle = true;

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void SetNameIcon() override;
    void AfterBattle(bool isWin) override;
    void ToTargetDone() override;
    void OnTrigger(Collider& collider) override;
    bool FIGHTED() const override { return NpcController::FIGHTED(); }
    void SetFIGHTED(bool fighted) override;

    virtual bool CanFight() const { return true; }
    virtual void ShowTalkDialogue(Action onComplete);
    virtual void ShowReadyFightDialogue(Action onComplete);
    virtual void ShowWinFightDialogue(Action onComplete);
    virtual void ShowLoseFightDialogue(Action onComplete);
    virtual void OnWinFight() {}
    virtual void OnLoseFight() {}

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
    Routine IEWait();

    bool _holdsWorld = false;
};

}  // namespace vx
