#pragma once

#include "world/npc/NpcTrainer.h"

namespace vx {

/// A trainer who stands on its path, challenges the player who comes close and, once beaten, hands over its gift and
/// only talks from then on.
class NpcTrainerNormal : public NpcTrainer {
public:
    /// The item that a gift puts in the bag, or 0 for none.
    static int GiftItem(GiftType giftType);

    void Init(const NPCDataConfig& record) override;
    void SetNameIcon() override;
    void AfterBattle(bool isWin) override;
    void OnTrigger(Collider& collider) override;

    virtual void ShowGiftDialogue(Action onComplete);

protected:
    void OnUpdate() override;
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
    void OnPlayerExit(PlayerController& contact) override;
    void EndTalk() override;

private:
    /// Puts the gift in the bag, and tells what the popup should show afterwards.
    int HandOverGift();
    void ShowGiftPopup(int item);

    bool _hasTurned = false;
};

}  // namespace vx
