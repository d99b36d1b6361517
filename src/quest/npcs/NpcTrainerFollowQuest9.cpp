/*
 * Runs a trainer that owns two bodies, its own and a disguise, with `character` naming the one in
 * use. SetCanInteract swaps them along with the right to fight. On reaching the player the
 * disguise only talks and raises onCantInteractEvent; the operations DoRevealSequence and
 * DoRunAwaySequence then carry the scene on, one to the battle and the other to the disappearance.
 * Both cover the change with smoke and leave the timed part to a routine.
 */
#include "quest/npcs/NpcTrainerFollowQuest9.h"

#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(NpcTrainerFollowQuest9);

void NpcTrainerFollowQuest9::Describe(Fields& f) {
    NPCTrainerFollowQuest::Describe(f);
    f.Add("onCantInteractEvent", onCantInteractEvent);
    f.Add("onRunawayEvent", onRunawayEvent);
    f.Add("fake_asset_id", fake_asset_id);
    f.Add("fake_name", fake_name);
    f.Require("smokeParticle", smokeParticle);
    f.Operation("DoRevealSequence", this, &NpcTrainerFollowQuest9::DoRevealSequence);
    f.Operation("DoRunAwaySequence", this, &NpcTrainerFollowQuest9::DoRunAwaySequence);
}

void NpcTrainerFollowQuest9::Validate() const {
    NPCTrainerFollowQuest::Validate();
    Expect(fake_asset_id >= 0, "{} needs the NPC asset of its disguise", GetObject().FullName());
}

void NpcTrainerFollowQuest9::SpawnCharacterController() {
    NPCTrainerFollowQuest::SpawnCharacterController();
    // The base spawn leaves the trainer's own body in `character`; it is kept apart because
    // `character` later switches between the two.
    _mainCharacter = character;
    EnemyController& fake = AssetsSO::Instance()->GetNPCAsset(fake_asset_id).character.Instantiate(&GetObject());
    fake.GetObject().SetRotation(LookRotation(BACK));
    // The disguise stays hidden until SetCanInteract picks a body.
    fake.SetActive(false);
    _fakeCharacter = fake;
}

void NpcTrainerFollowQuest9::SetCanInteract(bool val) {
    _canFight = val;
    // Until both bodies exist only the right to fight changes.
    if (!_mainCharacter || !_fakeCharacter) return;
    BaseController& shown = val ? *_mainCharacter : *_fakeCharacter;
    BaseController& hidden = val ? *_fakeCharacter : *_mainCharacter;
    // The pose is copied only on a real swap. If the wanted body is already in use, copying would
    // throw it back to wherever the hidden one was left.
    if (character != &shown) {
        shown.SetPosition(hidden.Position());
        shown.GetObject().SetRotation(hidden.GetObject().Rotation());
    }
    hidden.SetActive(false);
    shown.SetActive(true);
    character = shown;
    SetCanPassNPC(false);
}

void NpcTrainerFollowQuest9::ToTargetDone() {
    // Gone, or fighting as itself: as any walking trainer.
    if (!player || CanFight()) return NPCTrainerFollowQuest::ToTargetDone();
    SetTalking(true);
    Freeze(character.Get());
    Person()->HideWarningSign();
    InOrder(Guard([this] { onCantInteractEvent.Raise(); }), randomContents);
}

void NpcTrainerFollowQuest9::PlaySmoke() {
    if (!smokeParticle) return;
    if (character) smokeParticle->GetObject().SetPosition(character->Position());
    smokeParticle->GetObject().SetActive(true);
    smokeParticle->Play();
}

void NpcTrainerFollowQuest9::DoRevealSequence() {
    PlaySmoke();
    // This also sets _canFight, so from here CanFight can let the trainer act as itself.
    SetCanInteract(true);
    if (const Ref<GuiManager> gui = GuiManager::Instance()) gui->TempDisableBottomMenu();
    StartRoutine(IEReveal());
}

Routine NpcTrainerFollowQuest9::IEReveal() {
    static const Wait reveal = Seconds(REVEAL_SECONDS);
    co_await reveal;
    ShowReadyFightDialogue(Guard([this] {
        GameplaySceneManager& scene = *GameplaySceneManager::Instance();
        // The battle state gets the opponent and its data before the scene switches to it. The
        // last argument is true while tutCatch is still false.
        scene.battleState->PreLoadData(this, BattleMode::Trainer, data, !OtherData().tutCatch);
        scene.ChangeState(GameState::Battle);
    }));
}

void NpcTrainerFollowQuest9::DoRunAwaySequence() {
    PlaySmoke();
    // Either body may be the one on show, so both are hidden.
    if (_mainCharacter) _mainCharacter->SetActive(false);
    if (_fakeCharacter) _fakeCharacter->SetActive(false);
    StartRoutine(IERunAway());
}

Routine NpcTrainerFollowQuest9::IERunAway() {
    static const Wait runAway = Seconds(RUN_AWAY_SECONDS);
    co_await runAway;
    // The interaction is closed before listeners hear of the escape, so what they start does not
    // run inside it.
    EndInteractive();
    onRunawayEvent.Raise();
}

}  // namespace vx
