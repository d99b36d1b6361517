#pragma once

#include "quest/npcs/QuestNpc.h"
#include "world/npc/NpcDynamic.h"

namespace vx {

/// A keeper of a passage that a step opens. It tells the step whether it let the player pass, while the stage lets it.
class NPCDynamicQuest : public QuestNpc<NpcDynamic> {
public:
    Event onTalkCanPass;
    Event onTalkCantPass;

    void Describe(Fields& f) override;
    void Validate() const override;

    void InitQuest() override;
    void SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) override;
    void SetCanPass(bool val) override { SetCanPassNPC(val); }
    void SetCanInteract(bool val) override { _canInteract = val; }
    bool CanInteract() const override { return _canInteract; }
    void ShowCanPassDialogue(Action onComplete) override;
    void ShowCantPassDialogue(Action onComplete) override;
    void OnTalkCanPass() override { onTalkCanPass.Raise(); }
    void OnTalkCantPass() override { onTalkCantPass.Raise(); }

protected:
    int& NavigateIndex() override { return _navigateInWorldID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigate; }

private:
    int _navigateInWorldID = -1;
    std::function<void(int)> _onChangedNavigate;
    bool _canInteract = false;
};

}  // namespace vx
