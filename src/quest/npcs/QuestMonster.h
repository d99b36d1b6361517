#pragma once

#include "quest/npcs/QuestNpc.h"

namespace vx {

/// What both kinds of quest creature add: the stage says whether it is out of the way (`canPass`, its trigger off)
/// and whether it fights as one not yet fought (`canInteract`); it tells the step how the fight ended. The events are
/// named from the creature's side: `onLoseFight` is the player's victory.
template <class Kind>
class QuestMonster : public QuestNpc<Kind> {
public:
    Event onWinFight;
    Event onLoseFight;

    void Describe(Fields& f) override {
        QuestNpc<Kind>::Describe(f);
        f.Add("onWinFight", onWinFight);
        f.Add("onLoseFight", onLoseFight);
    }

    void Validate() const override {
        QuestNpc<Kind>::Validate();
        this->template ExpectTrigger<SphereCollider>("sphere");
        this->ExpectRoster();
        this->ExpectOnlyTheLossProgresses(onWinFight, onLoseFight);
        this->ExpectAStageLetsItAct(onLoseFight, true);
    }

    void InitQuest() override { this->InitFromTemplate(); }
    void SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) override {
        SetCanInteract(canInteract);
        SetCanPass(canPass);
        this->SetCulling(isCulling);
    }
    void SetCanPass(bool val) override {
        this->SetCanPassNPC(val);
        if (this->trigger) this->trigger->SetEnabled(!val);
    }
    void SetCanInteract(bool val) override { this->SetFIGHTED(!val); }
    void OnWinFight() override { onWinFight.Raise(); }
    void OnLoseFight() override { onLoseFight.Raise(); }
};

}  // namespace vx
