#pragma once

#include "quest/npcs/QuestNpc.h"
#include "world/npc/EnemyController.h"

namespace vx {

/// What both kinds of quest trainer add: the stage says whether it counts as fought (`canPass`) and whether it
/// fights (`canInteract`); it says all its lines in order, and tells the step how the fight ended. The events are
/// named from the trainer's side: `onLoseFight` is the player's victory.
template <class Kind>
class QuestTrainer : public QuestNpc<Kind> {
public:
    static constexpr int MOST_CREATURES = 6;

    Event onWinFight;
    Event onLoseFight;

    void Describe(Fields& f) override {
        QuestNpc<Kind>::Describe(f);
        f.Add("randomContents", this->layout.dialogue_1_Contents);
        f.Add("fightContents", this->layout.dialogue_2_Contents);
        f.Add("winContents", this->layout.dialogue_3_Contents);
        f.Add("loseContents", this->layout.dialogue_4_Contents);
        f.Add("onWinFight", onWinFight);
        f.Add("onLoseFight", onLoseFight);
    }

    void Validate() const override {
        QuestNpc<Kind>::Validate();
        this->template ExpectTrigger<SphereCollider>("sphere");
        this->ExpectLines(this->layout.dialogue_1_Contents, "randomContents");
        this->ExpectLines(this->layout.dialogue_2_Contents, "fightContents");
        this->ExpectLines(this->layout.dialogue_3_Contents, "winContents");
        this->ExpectLines(this->layout.dialogue_4_Contents, "loseContents");
        this->ExpectRoster();
        Expect(std::ssize(this->layout.npcDataConfig.monsters) <= MOST_CREATURES, "a trainer has at most {} creatures",
               MOST_CREATURES);
        this->ExpectOnlyTheLossProgresses(onWinFight, onLoseFight);
        this->ExpectAStageLetsItAct(onLoseFight, true);
    }

    void InitQuest() override { this->InitFromTemplate(); }
    void SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) override {
        SetCanPass(canPass);
        SetCanInteract(canInteract);
        this->SetCulling(isCulling);
        this->SetNameIcon();
    }
    /// Here passing means fought: it only talks from then on.
    void SetCanPass(bool val) override { this->SetFIGHTED(val); }
    void SetCanInteract(bool val) override { _canFight = val; }
    bool CanFight() const override { return _canFight; }

    void ShowTalkDialogue(Action onComplete) override { InOrder(std::move(onComplete), this->randomContents); }
    void ShowReadyFightDialogue(Action onComplete) override { InOrder(std::move(onComplete), this->fightContents); }
    void ShowWinFightDialogue(Action onComplete) override { InOrder(std::move(onComplete), this->winContents); }
    void ShowLoseFightDialogue(Action onComplete) override { InOrder(std::move(onComplete), this->loseContents); }
    void OnWinFight() override { onWinFight.Raise(); }
    void OnLoseFight() override { onLoseFight.Raise(); }

protected:
    bool _canFight = false;

    void InOrder(Action onComplete, const std::vector<std::string>& lines) {
        this->Person()->ShowSequenceDialog(std::move(onComplete), lines, this);
    }
};

}  // namespace vx
