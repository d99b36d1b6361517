#pragma once

#include "quest/npcs/QuestNpc.h"
#include "world/npc/NpcStatic.h"

namespace vx {

/// Someone a step asks the player to talk to. It talks only while the stage lets it, says all its lines in order and
/// then tells the step.
class NPCStaticQuest : public QuestNpc<NpcStatic> {
public:
    Event onCompleteTalk;

    void Describe(Fields& f) override;
    void Validate() const override;

    void InitQuest() override;
    void SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) override;
    void SetCanPass(bool) override {}
    void SetCanInteract(bool val) override { _canInteract = val; }
    bool CanInteract() const override { return _canInteract; }
    void ShowTalkDialogue(Action onComplete) override;
    void OnCompleteTalkToNPC() override { onCompleteTalk.Raise(); }

protected:
    int& NavigateIndex() override { return _navigateInWorldID; }
    std::function<void(int)>& OnChangedNavigate() override { return _onChangedNavigate; }

private:
    int _navigateInWorldID = -1;
    std::function<void(int)> _onChangedNavigate;
    bool _canInteract = false;
};

}  // namespace vx
