#include "battle/skills/BattleSpecialSkill.h"

#include "battle/controller/CameraManager.h"
#include "battle/creature/BaseAffection.h"
#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/skills/SkillEffect.h"
#include "battle/skills/SkillFormulas.h"
#include "core/data/DataConfigManager.h"
#include "core/template/Timer.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace vx {

void BattleSpecialSkill::Describe(Fields& /*f*/) {}

void BattleSpecialSkill::OnEnable() {
    if (Callbacks<>* runAway = SkillEffect::RunAwayCallback()) runAway->Add(this, &BattleSpecialSkill::BattleBallFunc);
}

void BattleSpecialSkill::OnDisable() {
    if (Callbacks<>* runAway = SkillEffect::RunAwayCallback())
        runAway->Remove(this, &BattleSpecialSkill::BattleBallFunc);
}

void BattleSpecialSkill::ShowFx(const Vec3& /*position*/, MonsterController& aim, float /*scale*/) {
    target = &aim;
}

void BattleSpecialSkill::FireFx(MonsterController& user, AttackAffection& record) {
    attacker = &user;
    // The attacker's own record is shared; another is only borrowed for the attack, which it outlives.
    attackAffection = user.attackAffection.get() == &record
                          ? user.attackAffection
                          : std::shared_ptr<AttackAffection>(std::shared_ptr<void>(), &record);
}

void BattleSpecialSkill::Hide(float delay) {
    Timer::Schedule(this, delay, [this] {
        if (attacker) attacker->ResetTurn();
        GetObject().Destroy();
    });
}

void BattleSpecialSkill::BattleBallFunc() {
    Tweens::KillWithComponents(GetObject());
    StopAllRoutines();
    GetObject().Destroy();
}

void BattleSpecialSkill::DealHit(float damage) {
    // A target that the skill's own function has already felled is not struck again: it would lose health, draw a
    // dodge and show its messages as if it were still fighting.
    if (!target || !target->stillAlive || !attacker || !attackAffection) return;
    // A disarmed attacker's visual still plays, and deals nothing.
    if (!attacker->listCanAttack.Allows(*attackAffection) || !target->CanTakeDamage(*attackAffection)) return;
    const float counter = DataConfigManager::GetCouterValue(attacker->type, target->type);
    // A dodged hit marks the record, as a normal attack's does, for the conditions that look for dodges.
    if (target->GetDamage(damage, counter, attacker->GetCrit())) attackAffection->SetDodged();
}

void BattleSpecialSkill::ShakeCamera(float strength, float seconds) const {
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->Shake(strength, seconds);
}

void BattleSpecialSkill::Play(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void BattleSpecialSkill::Stop(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Stop();
}

void BattleSpecialSkill::PlaySound(const Asset<AudioClip>& sound) {
    if (const Ref<EffectManager> effects = EffectManager::Instance(); effects && sound) effects->PlaySound(sound, 1);
}

void BattleMultiHitSkill::Describe(Fields& f) {
    BattleSpecialSkill::Describe(f);
    f.Add("timeDamageDelay", timeDamageDelay);
    f.Add("timeDamage", timeDamage);
    f.Add("damageCount", damageCount);
}

Routine BattleMultiHitSkill::IEDamage() {
    co_await Seconds(timeDamageDelay);
    const float share = attackAffection ? SkillFormulas::HitDamage(attackAffection->damage, damageCount) : 0;
    for (int hit = 0; hit < damageCount; ++hit) {
        ShakeCamera(ShakeStrength(), ShakeSeconds());
        DealHit(share);
        if (!target || !target->stillAlive) break;
        co_await Seconds(timeDamage);
    }
    OnHitsDone();
    Hide(1);
}

}  // namespace vx
