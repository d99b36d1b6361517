#pragma once

#include "world/npc/NpcController.h"

namespace vx {

/// What the two kinds of trainer share: their four lists of lines, a person's body that may surf and bring a companion,
/// a name plate that says whether it still fights, and the talk that the talk button starts once it has been fought.
class NpcTrainer : public NpcController {
public:
    std::vector<std::string> randomContents;
    std::vector<std::string> fightContents;
    std::vector<std::string> winContents;
    std::vector<std::string> loseContents;

    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void OnTrigger(Collider& collider) override;
    bool FIGHTED() const override { return NpcController::FIGHTED(); }
    /// Also changes the name plate.
    void SetFIGHTED(bool fighted) override;

    virtual bool CanFight() const { return true; }
    virtual void ShowTalkDialogue(Action onComplete);
    virtual void ShowReadyFightDialogue(Action onComplete);
    virtual void ShowWinFightDialogue(Action onComplete);
    virtual void ShowLoseFightDialogue(Action onComplete);
    /// The trainer won: the player lost.
    virtual void OnWinFight() {}
    /// The trainer lost: the player won.
    virtual void OnLoseFight() {}

protected:
    /// The ready-fight lines, and then a trainer battle that the player may run from.
    void ChallengeToBattle();
    /// After the talk that the talk button started.
    virtual void EndTalk();

private:
    Routine IEWait();
};

}  // namespace vx
