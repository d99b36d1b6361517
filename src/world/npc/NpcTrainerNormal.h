#pragma once

#include "world/npc/NpcController.h"

namespace vx {

/// A trainer who stands on its path, challenges the player who comes close and, once beaten, hands over its gift and
/// only talks from then on.
class NpcTrainerNormal : public NpcController {
public:
    std::vector<std::string> randomContents;
    std::vector<std::string> fightContents;
    std::vector<std::string> winContents;
    std::vector<std::string> loseContents;

    /// The item that a gift puts in the bag, or 0 for none.
    static int GiftItem(GiftType giftType);

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void SetNameIcon() override;
    void AfterBattle(bool isWin) override;
    void OnTrigger(Collider& collider) override;
    bool FIGHTED() const override { return NpcController::FIGHTED(); }
    /// Also changes the name plate.
    void SetFIGHTED(bool fighted) override;

    virtual bool CanFight() const { return true; }
    virtual void ShowTalkDialogue(Action onComplete);
    virtual void ShowGiftDialogue(Action onComplete);
    virtual void ShowReadyFightDialogue(Action onComplete);
    virtual void ShowWinFightDialogue(Action onComplete);
    virtual void ShowLoseFightDialogue(Action onComplete);
    virtual void OnWinFight() {}
    virtual void OnLoseFight() {}

protected:
    void OnUpdate() override;
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
    void OnPlayerExit(PlayerController& contact) override;

private:
    /// Puts the gift in the bag, and tells what the popup should show afterwards.
    int HandOverGift();
    void ShowGiftPopup(int item);
    void EndTalk();
    Routine IEWait();

    bool _hasTurned = false;
};

}  // namespace vx
