/*
 * Shows a charging shot at the given point, then sends it to the target in a straight tween whose
 * completion sets off the burst. ShowFx must come first, because it sets the position that the
 * flight starts from. Damage, shake and hiding all wait for Explode.
 */
#include "battle/skills/BattleMissilesSkill.h"

#include "battle/creature/BaseAffection.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/SkillFormulas.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(BattleMissilesSkill);

void BattleMissilesSkill::Describe(Fields& f) {
    BattleSpecialSkill::Describe(f);
    f.Add("speed", speed);
    f.Add("powerUpFx", powerUpFx);
    f.Add("idleFx", idleFx);
    f.Add("explosionFx", explosionFx);
    f.Add("shockWave", shockWave);
    f.Require("powerUpSound", powerUpSound);
    f.Require("shotSound", shotSound);
    f.Require("explosionSound", explosionSound);
}

void BattleMissilesSkill::ShowFx(const Vec3& position, MonsterController& aim, float scale) {
    BattleSpecialSkill::ShowFx(position, aim, scale);
    PlaySound(powerUpSound);
    GetObject().SetPosition(position);
    GetObject().SetLocalScale(scale);
    GetObject().SetActive(true);
    Play(powerUpFx);
    Play(idleFx);
    Stop(explosionFx);
}

void BattleMissilesSkill::FireFx(MonsterController& user, AttackAffection& record) {
    BattleSpecialSkill::FireFx(user, record);
    // The stop comes before the shot sound, so it cannot cut that sound off.
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopSound();
    PlaySound(shotSound);
    if (!target) return;
    const Object* hitPoint = target->hitPoint ? target->hitPoint.Get() : &target->GetObject();
    const Object* firePoint = user.firePoint ? user.firePoint.Get() : &user.GetObject();
    // Takes x and z from the hit point but the height from the fire point, so the shot ends at the
    // height of the muzzle, not of the hit point.
    const Vec3 end{hitPoint->Position().x, firePoint->Position().y, hitPoint->Position().z};
    if (powerUpFx) {
        powerUpFx->Clear();
        powerUpFx->Stop();
    }
    Play(idleFx);
    Stop(explosionFx);
    const float distance = glm::distance(GetObject().Position(), target->GetObject().Position());
    Tweens::Move(GetObject(), end, SkillFormulas::FlightSeconds(distance, speed))
        .SetEase(Ease::Linear)
        .OnComplete(Guard([this] { Explode(); }));
}

void BattleMissilesSkill::Explode() {
    PlaySound(explosionSound);
    Stop(powerUpFx);
    if (idleFx) {
        idleFx->Clear();
        idleFx->Stop();
    }
    Play(explosionFx);
    ShakeCamera(20, 0.3f);
    // The whole damage lands in this one call, and a shot without a record bursts without dealing
    // any.
    if (attackAffection) DealHit(attackAffection->damage);
    Hide(1);
}

}  // namespace vx
