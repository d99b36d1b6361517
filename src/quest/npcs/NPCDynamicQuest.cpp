/*
 * Runs a passage keeper's quest side: Describe and Validate handle its two sets of lines and two
 * talk events, InitQuest prepares it, and SetQuestStepProgress applies what a stage allows.
 */
#include "quest/npcs/NPCDynamicQuest.h"

#include "world/npc/EnemyController.h"

namespace vx {

VX_REGISTER(NPCDynamicQuest);

void NPCDynamicQuest::Describe(Fields& f) {
    QuestNpc::Describe(f);
    // The authored names differ from the layout's: the first dialogue holds the lines for letting
    // the player pass, the second those for refusing.
    f.Add("canPassContents", layout.dialogue_1_Contents);
    f.Add("cantPassContents", layout.dialogue_2_Contents);
    f.Add("onTalkCanPass", onTalkCanPass);
    f.Add("onTalkCantPass", onTalkCantPass);
}

void NPCDynamicQuest::Validate() const {
    QuestNpc::Validate();
    ExpectTrigger<BoxCollider>("box");
    ExpectLines(layout.dialogue_1_Contents, "canPassContents");
    ExpectLines(layout.dialogue_2_Contents, "cantPassContents");
    // Listeners on onTalkCanPass with a mission type of None are rejected; with no listeners any
    // mission type will do.
    Expect(!onTalkCanPass.HasListeners() || layout.missionType != MissionType::None,
           "{}: onTalkCanPass needs a mission that lets the player pass", GetObject().FullName());
    ExpectAStageLetsItAct(onTalkCanPass, false);
    ExpectAStageLetsItAct(onTalkCantPass, false);
}

void NPCDynamicQuest::InitQuest() {
    InitFromTemplate();
    // It keeps its place in the passage until the stage lets the player through.
    moveState = MoveState::None;
}

void NPCDynamicQuest::SetQuestStepProgress(bool canPass, bool canInteract, bool isCulling) {
    SetCanPass(canPass);
    SetCanInteract(canInteract);
    SetCulling(isCulling);
    // Comes last, once the stage's three flags are in place.
    SetNameIcon();
}

void NPCDynamicQuest::ShowCanPassDialogue(Action onComplete) {
    // The callback is moved into the dialogue call, so it must not be used here afterwards.
    Person()->ShowSequenceDialog(std::move(onComplete), canPassContents, this);
}

void NPCDynamicQuest::ShowCantPassDialogue(Action onComplete) {
    Person()->ShowSequenceDialog(std::move(onComplete), cantPassContents, this);
}

}  // namespace vx
