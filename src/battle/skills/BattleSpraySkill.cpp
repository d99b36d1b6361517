/*
 * Powers up at the given position, then turns to its user's facing and sprays while the inherited
 * routine deals the hits and finally removes the object.
 */
#include "battle/skills/BattleSpraySkill.h"

#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace vx {

VX_REGISTER(BattleSpraySkill);

void BattleSpraySkill::Describe(Fields& f) {
    BattleMultiHitSkill::Describe(f);
    f.Add("powerUpFx", powerUpFx);
    f.Require("sprayFx", sprayFx);
}

void BattleSpraySkill::ShowFx(const Vec3& position, MonsterController& aim, float scale) {
    BattleSpecialSkill::ShowFx(position, aim, scale);
    Play(powerUpFx);
    GetObject().SetPosition(position);
}

void BattleSpraySkill::FireFx(MonsterController& user, AttackAffection& record) {
    // Sets the attacker and record that the hit routine reads, so it comes before StartRoutine.
    BattleSpecialSkill::FireFx(user, record);
    Stop(powerUpFx);
    GetObject().SetForward(user.GetObject().Forward());
    Play(sprayFx);
    StartRoutine(IEDamage());
}

void BattleSpraySkill::OnHitsDone() {
    Stop(sprayFx);
}

}  // namespace vx
