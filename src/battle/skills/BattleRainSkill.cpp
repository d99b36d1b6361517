/*
 * Charges up at the given position, then moves to the target and rains while the inherited routine
 * deals the hits. ShowFx has to come before FireFx, as it sets the target. Once the hits are over
 * the sound and rain stop, and the routine removes the object.
 */
#include "battle/skills/BattleRainSkill.h"

#include "battle/creature/EffectManager.h"
#include "battle/creature/MonsterController.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace vx {

VX_REGISTER(BattleRainSkill);

void BattleRainSkill::Describe(Fields& f) {
    BattleMultiHitSkill::Describe(f);
    f.Add("powerUpFx", powerUpFx);
    f.Add("rainFx", rainFx);
    f.Require("shootSound", shootSound);
    f.Require("rainSound", rainSound);
}

void BattleRainSkill::ShowFx(const Vec3& position, MonsterController& aim, float scale) {
    BattleSpecialSkill::ShowFx(position, aim, scale);
    GetObject().SetPosition(position);
    PlaySound(shootSound);
    Play(powerUpFx);
}

void BattleRainSkill::FireFx(MonsterController& user, AttackAffection& record) {
    BattleSpecialSkill::FireFx(user, record);
    Stop(powerUpFx);
    PlaySound(rainSound);
    // Without a target the rain stays where the power-up played, and the routine ends after its
    // first pass.
    if (target) GetObject().SetPosition(target->GetObject().Position());
    Play(rainFx);
    StartRoutine(IEDamage());
}

void BattleRainSkill::OnHitsDone() {
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->StopSound();
    Stop(rainFx);
}

}  // namespace vx
