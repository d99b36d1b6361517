/*
 * Runs a passage keeper from first contact to verdict. Entering the trigger freezes the player,
 * fixes the verdict in phase and sends the keeper walking; ToTargetDone then shows the matching
 * dialogue, whose completion either opens the way or starts the push back. OnPlayerExit ends the
 * push, releases both and returns the keeper to its path. The stored pass flag decides the
 * trigger, the name colour and the starting waypoint.
 */
#include "world/npc/NpcDynamic.h"

#include "battle/creature/MonsterController.h"
#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "world/npc/EnemyController.h"
#include "world/npc/PatrolPath.h"
#include "world/player/PlayerController.h"

namespace vx {

VX_REGISTER(NpcDynamic);

void NpcDynamic::Init(const NPCDataConfig& record) {
    trigger = GetObject().GetInChildren<BoxCollider>();
    NpcController::Init(record);
    fallbackVector = record.fallbackVector;
    auto& box = static_cast<BoxCollider&>(*trigger);
    box.SetCenter(record.center);
    box.SetSize(record.size);
    canPassContents = record.dialogue_1_Contents;
    cantPassContents = record.dialogue_2_Contents;
    // An open gate's keeper stands aside on the last waypoint.
    patrolPath->SetCurrentPoint(CanPassNPC() ? patrolPath->Count() - 1 : 0);
    trigger->SetEnabled(!CanPassNPC());
    PlaceOnCurrentPoint();
    // A companion stands 0.6 to the side along x: with the keeper's point at x = 2 it is put at
    // 2.6.
    if (monster) monster->GetObject().SetPosition(patrolPath->GetCurrentPoint().Position() + Vec3(0.6f, 0, 0));
    moveState = MoveState::Path;
}

void NpcDynamic::SpawnCharacterController() {
    SpawnPerson();
    SetNameIcon();
    // Zero is a valid creature id; only a negative one means that there is no companion.
    if (monsterID < 0) return;
    SpawnCompanion(monsterID, 1);
    monster->Capsule().SetEnabled(true);
}

void NpcDynamic::SetNameIcon() {
    if (EnemyController* body = Person())
        body->SetName(data.ShownName(),
                      CanPassNPC() ? NamePlates().colorNameNpcNormal : NamePlates().colorNameNpcBlock);
}

void NpcDynamic::SetCanPassNPC(bool canPass) {
    NpcController::SetCanPassNPC(canPass);
    if (trigger) trigger->SetEnabled(!canPass);
    SetNameIcon();
}

int NpcDynamic::CheckNpc() const {
    // One piece is enough, and the check takes nothing out of the bag.
    const auto holds = [](int item) { return BagData().CountOf(item) > 0; };
    switch (missionType) {
        case MissionType::TalkAndPass: return 1;
        // Tickets have consecutive ids, so Ticket_Legend_2 needs 130 + 2 = 132, right below the
        // artifact's 133.
        case MissionType::Ticket_Legend_0: return holds(FIRST_TICKET) ? 1 : -1;
        case MissionType::Ticket_Legend_1: return holds(FIRST_TICKET + 1) ? 1 : -1;
        case MissionType::Ticket_Legend_2: return holds(FIRST_TICKET + 2) ? 1 : -1;
        case MissionType::Find_artifact: return holds(ARTIFACT) ? 1 : -1;
        default: return -1;
    }
}

void NpcDynamic::OnUpdate() {
    NpcController::OnUpdate();
    // The flag is false only once, so the turn happens in the first update and is not repeated.
    if (!std::exchange(_hasTurned, true)) CharacterToOrigin();
    UpdatePlayerInput();
}

void NpcDynamic::OnPlayerEnter(PlayerController& contact, Collider& /*collider*/) {
    if (!character) return;
    player = contact;
    StartInteractive();
    // The verdict is taken at contact and not asked again on arrival, so ToTargetDone acts on the
    // bag as it was here.
    phase = CheckNpc();
    Freeze(player.Get());
    SetMoveState(MoveState::Target, &player->GetObject());
    if (phase == 1) {
        AudioManager::Instance()->PlaySoundAlert();
        VibrationExtension::VibNotifyFight();
    } else {
        VibrationExtension::VibNotifyTalk();
    }
}

void NpcDynamic::ToTargetDone() {
    // The player may be gone by the time the keeper arrives. The interaction is ended only if it
    // is still this keeper's, so one begun by another character is left alone.
    if (!player) {
        Free(character.Get());
        FreePlayer();
        if (Engaged() == this) EndInteractive();
        SetMoveState(MoveState::Path);
        return;
    }
    SetTalking(true);
    Facing();
    Freeze(character.Get());
    Person()->HideWarningSign();
    if (phase == 1) {
        ShowCanPassDialogue(Guard([this] {
            SetCanPassNPC(true);
            Free(character.Get());
            Free(player.Get());
            EndInteractive();
            if (CanInteract()) OnTalkCanPass();
        }));
    } else {
        ShowCantPassDialogue(Guard([this] {
            // The keeper stays frozen on this branch until OnPlayerExit frees it.
            StartPushBack();
            EndInteractive();
            if (CanInteract()) OnTalkCantPass();
        }));
    }
}

void NpcDynamic::ToPointDone() {
    // With four waypoints, arrivals at 0 to 2 change nothing here; only index 3 ends the walk,
    // facing BACK.
    if (patrolPath->CurrentPoint() != patrolPath->Count() - 1) return;
    if (character) character->SetRotation(LookRotation(BACK), TURN_SECONDS);
    SetMoveState(MoveState::None);
}

void NpcDynamic::OnPlayerExit(PlayerController& contact) {
    if (player != &contact) return;
    // A player who slips away while the keeper walks up must not leave the HUD hidden.
    if (moveState == MoveState::Target) EndInteractive();
    StopPushBack();
    FreePlayer();
    // Cleared so that a late ToTargetDone takes its branch for a missing player.
    player = {};
    Free(character.Get());
    SetMoveState(MoveState::Path);
}

void NpcDynamic::OnDestroy() {
    NpcController::OnDestroy();
    if (player) StopPushBack();
}

void NpcDynamic::ShowCanPassDialogue(Action onComplete) {
    Person()->ShowDoneTutDialog(std::move(onComplete), canPassContents, this);
}

void NpcDynamic::ShowCantPassDialogue(Action onComplete) {
    Person()->ShowSequenceDialog(std::move(onComplete), cantPassContents, this);
}

}  // namespace vx
