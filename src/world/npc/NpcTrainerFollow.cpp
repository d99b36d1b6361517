/*
 * Runs a trainer through notice, approach, battle and aftermath. Stepping into the box makes
 * OnPlayerEnter freeze the player and, a second later, send the trainer walking; ToTargetDone then
 * challenges, or just talks when it can't fight. AfterBattle either pushes the player back out or
 * marks the trainer as fought and ends in GoToPath. The box serves before the fight and the sphere
 * after it, and canBattle closes both while a player who lost is still inside.
 */
#include "world/npc/NpcTrainerFollow.h"

#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/save/SavedData.h"
#include "core/services/AudioAssetSO.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr float NOTICE_SECONDS = 1;
constexpr float TALKING_BATTLE_VOLUME = 0.3f;
constexpr float MUSIC_FADE_SECONDS = 0.4f;
constexpr float MUSIC_BACK_SECONDS = 0.1f;

}  // namespace

VX_REGISTER(NpcTrainerFollow);

// One of the two colliders is on at a time: the sphere for a trainer already fought, the box for
// one still to fight. GoToPath makes the same swap after a victory of the player.
void NpcTrainerFollow::Init(const NPCDataConfig& record) {
    NpcTrainer::Init(record);
    fallbackVector = record.fallbackVector;
    monsterGiftId = record.monsterGiftId;
    trigger = GetObject().GetInChildren<SphereCollider>();
    triggerBox = GetObject().GetInChildren<BoxCollider>();
    triggerBox->SetCenter(record.center);
    triggerBox->SetSize(record.size);
    canBattle = true;
    trigger->SetEnabled(FIGHTED());
    triggerBox->SetEnabled(!FIGHTED());
    PlaceOnCurrentPoint();
    if (character) character->SetRotation(LookRotation(BACK));
    moveState = MoveState::Path;
}

// The danger colour needs both a fight still open and CanFight; a trainer that only talks gets the
// normal one.
void NpcTrainerFollow::SetNameIcon() {
    EnemyController* body = Person();
    if (!body) return;
    const auto& plates = NamePlates();
    body->SetName(data.ShownName(), FIGHTED() || !CanFight() ? plates.colorNameNpcNormal : plates.colorNameNpcDanger);
}

// The flag matters as much as the speed: while it is set, OnUpdate puts the speed back to 0 each
// frame, so a release has to clear it too.
void NpcTrainerFollow::HoldWorld(bool hold) {
    _holdsWorld = hold;
    GameplaySceneManager::Instance()->worldSpeed = hold ? 0 : 1;
}

void NpcTrainerFollow::OnUpdate() {
    // The screens that come back after a battle free the world as they open: it stays still for the lines all the same.
    if (_holdsWorld) GameplaySceneManager::Instance()->worldSpeed = 0;
    NpcController::OnUpdate();
    // The sphere goes along with the walking character, while the box stays where Init put it.
    MoveTriggerToCharacter(trigger.Get());
    UpdatePlayerInput();
}

void NpcTrainerFollow::OnPlayerEnter(PlayerController& contact, Collider& collider) {
    if (!canBattle || !character) return;
    if (FIGHTED()) return ShowTalkButton(collider);
    // Returns before player is set, so neither the freeze nor the warning starts for this contact.
    if (WaitIfPlacedInside(contact)) return;
    player = contact;
    StartInteractive();
    Freeze(player.Get());
    Person()->ShowWarningSign();
    Facing();
    AudioManager& audio = *AudioManager::Instance();
    audio.PlaySoundAlert();
    audio.TweeningBGMusicVolumn(TALKING_BATTLE_VOLUME, MUSIC_FADE_SECONDS);
    VibrationExtension::VibNotifyFight();
    Freeze(character.Get());
    ScheduleWhileHeld(NOTICE_SECONDS, [this] {
        // OnPlayerExit clears player, so it may be empty once the notice time has passed. The same
        // test is repeated on arrival in ToTargetDone.
        if (!player) return GiveUp();
        Free(character.Get());
        SetMoveState(MoveState::Target, &player->GetObject());
        AudioManager::Instance()->PlayMusicBG(AudioManager::Clips().talkingBattleAudio);
    });
}

// Takes back what OnPlayerEnter began: the sign, the lowered music and both freezes. canBattle is
// left alone, so a later entry can start the challenge again.
void NpcTrainerFollow::GiveUp() {
    Person()->HideWarningSign();
    AudioManager::Instance()->TweeningBGMusicVolumn(1, MUSIC_BACK_SECONDS);
    Free(character.Get());
    FreePlayer();
    EndInteractive();
    SetMoveState(MoveState::Path);
}

void NpcTrainerFollow::ToTargetDone() {
    if (!player) return GiveUp();
    SetTalking(true);
    Freeze(character.Get());
    Person()->HideWarningSign();
    // The battle path leaves the ending to AfterBattle; the talk below has to push the player back
    // and end the interaction itself.
    if (CanFight()) return ChallengeToBattle();
    Person()->ShowRandomDialog(Guard([this] {
                                   PushBack();
                                   EndInteractive();
                               }),
                               randomContents, this);
}

void NpcTrainerFollow::PushBack() {
    StartPushBack();
    SetMoveState(MoveState::Path);
}

void NpcTrainerFollow::OnPlayerExit(PlayerController& contact) {
    // Only the player being dealt with resets the state. Leaving is also what sets canBattle again
    // after a lost battle.
    if (player == &contact) {
        StopPushBack();
        player = {};
        canBattle = true;
    }
    HideTalkButton();
}

void NpcTrainerFollow::OnDestroy() {
    NpcController::OnDestroy();
    // The scene may be torn down before this trainer, so its manager is looked for before the
    // speed is given back.
    if (_holdsWorld && GameplaySceneManager::CheckIfExist()) HoldWorld(false);
    if (player) StopPushBack();
}

void NpcTrainerFollow::AfterBattle(bool isWin) {
    NpcTrainer::AfterBattle(isWin);
    WaitForPlayerToLeave(isWin);
    if (!isWin) {
        // The player still stands in the watched area; without this, entering it again during the
        // push back would start another challenge.
        canBattle = false;
        ShowWinFightDialogue(Guard([this] {
            PushBack();
            EndInteractive();
            OnWinFight();
        }));
        return;
    }
    // Set before any lines are shown, so the fight counts even if they are never finished.
    SetFIGHTED(true);
    if (!OtherData().tutBattle) {
        ShowLoseFightDialogue(Guard([this] {
            EndInteractive();
            GoToPath();
            OnLoseFight();
        }));
        return;
    }
    // The creature goes into the save with the fight, so that quitting during the lines loses neither. Without a
    // saved state there is nothing to keep together, and it comes after the lines.
    const bool withTheFight = HasSavedState();
    // With a saved state the creature is added right here and the result tells whether there was
    // one. Without it only the gift type is tested, and the lines' callback adds the creature.
    // Either way it is added once, and the popup follows the lines.
    const bool gives = withTheFight ? GiveMonster() : giftType == GiftType::Monster;
    HoldWorld(true);
    ShowLoseFightDialogue(Guard([this, gives, withTheFight] {
        if (gives && !withTheFight) GiveMonster();
        if (gives) ShowMonsterPopup();
        // Released before GoToPath, since the trainer can't walk back while the world's speed is
        // 0.
        HoldWorld(false);
        EndInteractive();
        GoToPath();
        OnLoseFight();
    }));
}

bool NpcTrainerFollow::GiveMonster() {
    if (giftType != GiftType::Monster) return false;
    // The two floats are cut to whole numbers: a gift of (25, 5) adds species 25 at level 5.
    UserData().AddMonster(static_cast<int>(monsterGiftId.x), static_cast<int>(monsterGiftId.y), true);
    return true;
}

void NpcTrainerFollow::ShowMonsterPopup() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (gui && gui->collectionPopup)
        gui->collectionPopup->Show({{.isMonster = true,
                                     .data0 = static_cast<int>(monsterGiftId.x),
                                     .data1 = static_cast<int>(monsterGiftId.y),
                                     .bagAssetType = BagAssetType::Item}});
}

void NpcTrainerFollow::GoToPath() {
    Free(character.Get());
    Free(player.Get());
    // OnPlayerEnter turns everyone away while this is false, even those who only want to talk.
    canBattle = true;
    trigger->SetEnabled(true);
    triggerBox->SetEnabled(false);
    SetMoveState(MoveState::Path);
}

}  // namespace vx
