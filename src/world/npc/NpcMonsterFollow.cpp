/*
 * Drives a creature that spots the player, holds both still under a warning sign and leads into a
 * battle. A first meeting goes through a notice, a chase and ToTargetDone; a later one starts the
 * battle straight from the notice timer. AfterBattle records the fight and either swaps in the
 * next creature or frees this one.
 */
#include "world/npc/NpcMonsterFollow.h"

#include "core/services/AudioAssetSO.h"
#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "world/player/BaseController.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

// The music sinks to this level during a meeting and is brought back to 1 if the player gets away.
constexpr float TALKING_BATTLE_VOLUME = 0.3f;
constexpr float MUSIC_FADE_SECONDS = 0.4f;
constexpr float MUSIC_QUICK_SECONDS = 0.1f;

}  // namespace

VX_REGISTER(NpcMonsterFollow);

void NpcMonsterFollow::Init(const NPCDataConfig& record) {
    trigger = GetObject().GetInChildren<SphereCollider>();
    NpcController::Init(record);
    monsterID = -1;
    beginRadius = record.beginRadius;
    endRadius = record.endRadius;
    auto& sphere = static_cast<SphereCollider&>(*trigger);
    sphere.SetCenter(record.center);
    sphere.SetRadius(FIGHTED() ? endRadius : beginRadius);
    // ShowByRespawnTime compares against this value, so it must be loaded first.
    localTimeRespawn = TimeRespawn();
    PlaceOnCurrentPoint();
    ShowByRespawnTime();
    moveState = MoveState::Path;
}

void NpcMonsterFollow::OnPlayerEnter(PlayerController& contact, Collider& /*collider*/) {
    if (!character || !character->IsActive()) return;
    player = contact;
    StartInteractive();
    Freeze(player.Get());
    Freeze(character.Get());
    ShowWarningSign();
    AudioManager& audio = *AudioManager::Instance();
    if (FIGHTED()) {
        audio.PlaySoundAlert();
        VibrationExtension::VibNotifyFight();
        audio.TweeningBGMusicVolumn(0, MUSIC_QUICK_SECONDS);
        audio.PlayMusicBG(AudioManager::Clips().talkingBattleAudio);
        audio.TweeningBGMusicVolumn(TALKING_BATTLE_VOLUME, MUSIC_FADE_SECONDS);
        ScheduleWhileHeld(FOUGHT_NOTICE_SECONDS, [this] {
            HideWarningSign();
            StartBattle(false);
        });
        return;
    }
    VibrationExtension::VibNotifyFight();
    audio.TweeningBGMusicVolumn(TALKING_BATTLE_VOLUME, MUSIC_FADE_SECONDS);
    ScheduleWhileHeld(NOTICE_SECONDS, [this] {
        // OnPlayerExit may have cleared the player during the one-second notice, so the chase
        // starts only if somebody is still there.
        if (player) {
            character->SetBonusSpeed(CHASE_SPEED);
            SetMoveState(MoveState::Target, &player->GetObject());
            return;
        }
        // The player got away: nobody may be left frozen.
        HideWarningSign();
        AudioManager::Instance()->TweeningBGMusicVolumn(1, MUSIC_QUICK_SECONDS);
        Free(character.Get());
        FreePlayer();
        EndInteractive();
    });
}

void NpcMonsterFollow::ToTargetDone() {
    Freeze(character.Get());
    // An unfought creature thus takes 1 s of notice, the walk and another 0.25 s before the
    // battle.
    ScheduleWhileHeld(ARRIVAL_SECONDS, [this] {
        HideWarningSign();
        StartBattle(false);
    });
}

void NpcMonsterFollow::AfterBattle(bool isWin) {
    NpcController::AfterBattle(isWin);
    WaitForPlayerToLeave(isWin);
    SetFIGHTED(true);
    SetFightCount(FightCount() + 1);
    if (isWin) {
        player = {};
        Disappear();
        EndInteractive();
        OnLoseFight();
    } else {
        // After a lost battle the same body stays and is still frozen from the meeting, so it is
        // freed here; on the other branch Disappear frees its successor.
        Free(character.Get());
        EndInteractive();
        OnWinFight();
    }
}

}  // namespace vx
