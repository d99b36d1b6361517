#pragma once

#include "world/npc/NpcController.h"

namespace vx {

/// A keeper who guards a passage. It walks up to a player who steps into its area, and either lets the player through
/// for good or sends the player back.
class NpcDynamic : public NpcController {
public:
    /// What the mission asks for.
    static constexpr int FIRST_TICKET = 130;
    static constexpr int ARTIFACT = 133;

    std::vector<std::string> canPassContents;
    std::vector<std::string> cantPassContents;
    /// 1 when the player may pass, -1 when not.
    int phase = -1;

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void SetNameIcon() override;
    void ToTargetDone() override;
    void ToPointDone() override;
    bool CanPassNPC() const override { return NpcController::CanPassNPC(); }
    /// Also switches the area off while the way is open.
    void SetCanPassNPC(bool canPass) override;

    virtual bool CanInteract() const { return true; }
    virtual int CheckNpc() const;
    virtual void ShowCanPassDialogue(Action onComplete);
    virtual void ShowCantPassDialogue(Action onComplete);
    virtual void OnTalkCantPass() {}
    virtual void OnTalkCanPass() {}

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayerEnter(PlayerController& contact, Collider& collider) override;
    void OnPlayerExit(PlayerController& contact) override;

private:
    bool _hasTurned = false;
};

}  // namespace vx
