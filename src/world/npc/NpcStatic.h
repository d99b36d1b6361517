#pragma once

#include "world/npc/NpcController.h"

namespace vx {

class ShopItemDataSO;

/// Someone who stands about and talks when asked to; a shopkeeper talks at once and then opens the shop.
class NpcStatic : public NpcController {
public:
    NPCMiniGame miniGame = NPCMiniGame::None;
    /// The shop's number.
    int miniGameKey = 0;
    std::vector<std::string> randomContents;

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void SetNameIcon() override;
    void OnTrigger(Collider& collider) override;

    virtual bool CanInteract() const { return true; }
    virtual void ShowTalkDialogue(Action onComplete);
    virtual void OnCompleteTalkToNPC() {}

    /// Ends the talk and frees both.
    void ResetCharacterAndPlayer();

    /// The shop of that number, or null.
    static const ShopItemDataSO* FindShop(int key);

protected:
    void OnUpdate() override;
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
    void OnPlayerExit(PlayerController& contact) override;

private:
    bool _hasTurned = false;
};

}  // namespace vx
