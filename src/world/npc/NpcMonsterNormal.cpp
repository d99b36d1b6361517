/*
 * Starts a battle by touch: entering the sphere freezes both sides, shows the sign and lets a
 * timer open the fight. AfterBattle records the fight, then replaces a beaten creature through
 * Disappear or frees one that won.
 */
#include "world/npc/NpcMonsterNormal.h"

#include "core/services/AudioManager.h"
#include "core/services/VibrationExtension.h"
#include "core/template/Timer.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "world/player/BaseController.h"
#include "world/player/PlayerController.h"

namespace vx {

VX_REGISTER(NpcMonsterNormal);

void NpcMonsterNormal::Init(const NPCDataConfig& record) {
    trigger = GetObject().GetInChildren<SphereCollider>();
    NpcController::Init(record);
    monsterID = -1;
    auto& sphere = static_cast<SphereCollider&>(*trigger);
    sphere.SetCenter(record.center);
    // The radius is the same before and after a fight; FIGHTED() is not asked here.
    sphere.SetRadius(record.beginRadius);
    localTimeRespawn = TimeRespawn();
    PlaceOnCurrentPoint();
    if (character) character->GetObject().SetRotation(LookRotation(BACK));
    ShowByRespawnTime();
    moveState = MoveState::Path;
}

void NpcMonsterNormal::OnPlayerEnter(PlayerController& contact, Collider& /*collider*/) {
    if (!character || !character->IsActive()) return;
    player = contact;
    StartInteractive();
    Freeze(player.Get());
    Freeze(character.Get());
    AudioManager::Instance()->PlaySoundAlert();
    ShowWarningSign();
    VibrationExtension::VibNotifyFight();
    Timer::Schedule(this, SIGN_SECONDS, [this] { HideWarningSign(); });
    ScheduleWhileHeld(BATTLE_DELAY, [this] {
        // Repeats what the 1.9 s timer does, so the sign is down before the battle even if that
        // timer has not run yet.
        HideWarningSign();
        StartBattle(true);
    });
}

void NpcMonsterNormal::AfterBattle(bool isWin) {
    NpcController::AfterBattle(isWin);
    WaitForPlayerToLeave(isWin);
    SetFIGHTED(true);
    SetFightCount(FightCount() + 1);
    if (isWin) {
        Disappear();
        OnLoseFight();
    } else {
        Free(character.Get());
        OnWinFight();
    }
    // Comes after the outcome hooks, so an override of them runs before the interaction is ended.
    EndInteractive();
}

}  // namespace vx
