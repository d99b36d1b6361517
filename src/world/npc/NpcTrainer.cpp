/*
 * Gives a trainer its body, its lines and the two conversations it can hold. Init copies the four
 * lists of lines from the record, and SpawnCharacterController makes the person who speaks them.
 * OnTrigger runs the plain talk and hands over to EndTalk, while ChallengeToBattle runs the fight
 * lines and then switches the scene to the battle. The dialogue methods use the spawned person
 * without a check, so the body must exist before any of them is called.
 */
#include "world/npc/NpcTrainer.h"

#include "battle/state/BattleState.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void NpcTrainer::Init(const NPCDataConfig& record) {
    NpcController::Init(record);
    randomContents = record.dialogue_1_Contents;
    fightContents = record.dialogue_2_Contents;
    winContents = record.dialogue_3_Contents;
    loseContents = record.dialogue_4_Contents;
}

void NpcTrainer::SpawnCharacterController() {
    EnemyController& body = SpawnPerson();
    body.canSurf = surfing;
    if (surfing) StartRoutine(IEWait());
    NpcController::SpawnCharacterController();
    SetNameIcon();
}

// Surfing starts only after a full frame and once the body is active; the person is looked up
// again after the wait instead of being kept across it.
Routine NpcTrainer::IEWait() {
    co_await EndOfFrame();
    // Maps are often built hidden: then it gets on its board on its first active frame.
    co_await Until([this] { return character && character->IsActiveInHierarchy(); });
    if (EnemyController* body = Person()) body->StartSurfing();
}

void NpcTrainer::SetFIGHTED(bool fighted) {
    NpcController::SetFIGHTED(fighted);
    SetNameIcon();
}

void NpcTrainer::OnTrigger(Collider& collider) {
    PlayerController* contact = PlayerOf(collider);
    if (!contact || !character) return;
    BeginTalk(*contact);
    // EndTalk is virtual, so a derived trainer's own ending runs here.
    ShowTalkDialogue(Guard([this] { EndTalk(); }));
}

void NpcTrainer::EndTalk() {
    Free(player.Get());
    Free(character.Get());
    EndInteractive();
}

void NpcTrainer::ChallengeToBattle() {
    ShowReadyFightDialogue(Guard([this] {
        GameplaySceneManager& scene = *GameplaySceneManager::Instance();
        // The battle state gets its trainer and data before the change of state that starts it.
        scene.battleState->PreLoadData(this, BattleMode::Trainer, data, true);
        scene.ChangeState(GameState::Battle);
    }));
}

void NpcTrainer::ShowTalkDialogue(Action onComplete) {
    Person()->ShowRandomDialog(std::move(onComplete), randomContents, this);
}

void NpcTrainer::ShowReadyFightDialogue(Action onComplete) {
    Person()->ShowFightDialog(std::move(onComplete), fightContents, this);
}

void NpcTrainer::ShowWinFightDialogue(Action onComplete) {
    Person()->ShowWinDialog(std::move(onComplete), winContents, this);
}

void NpcTrainer::ShowLoseFightDialogue(Action onComplete) {
    Person()->ShowLoseDialog(std::move(onComplete), loseContents, this);
}

}  // namespace vx
