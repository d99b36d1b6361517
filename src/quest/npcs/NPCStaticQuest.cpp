/*
 * Runs the quest side of someone to talk to: it checks the authored lines and trigger, applies a
 * stage's flags and plays the lines.
 */
#include "quest/npcs/NPCStaticQuest.h"

#include "world/npc/EnemyController.h"

namespace vx {

VX_REGISTER(NPCStaticQuest);

void NPCStaticQuest::Describe(Fields& f) {
    QuestNpc::Describe(f);
    f.Add("randomContents", layout.dialogue_1_Contents);
    f.Add("onCompleteTalk", onCompleteTalk);
}

void NPCStaticQuest::Validate() const {
    QuestNpc::Validate();
    ExpectTrigger<SphereCollider>("sphere");
    ExpectLines(layout.dialogue_1_Contents, "randomContents");
    ExpectAStageLetsItAct(onCompleteTalk, false);
}

void NPCStaticQuest::InitQuest() {
    InitFromTemplate();
}

void NPCStaticQuest::SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) {
    SetCanInteract(canInteract);
    // Has no effect for this type, whose SetCanPass is empty; only interaction and culling follow
    // the stage.
    SetCanPass(canPass);
    SetCulling(isCulling);
    SetNameIcon();
}

void NPCStaticQuest::ShowTalkDialogue(Action onComplete) {
    // Takes over the callback and hands it to the dialogue.
    Person()->ShowSequenceDialog(std::move(onComplete), randomContents, this);
}

}  // namespace vx
