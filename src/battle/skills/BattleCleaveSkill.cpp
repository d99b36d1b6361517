/*
 * Places the slash at its target's height when shown, then on firing turns it, plays the spray and
 * starts the damage routine.
 */
#include "battle/skills/BattleCleaveSkill.h"

#include "battle/creature/MonsterController.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace vx {

VX_REGISTER(BattleCleaveSkill);

void BattleCleaveSkill::Describe(Fields& f) {
    BattleMultiHitSkill::Describe(f);
    f.Require("sprayFx", sprayFx);
}

void BattleCleaveSkill::ShowFx(const Vec3& position, MonsterController& aim, float scale) {
    BattleSpecialSkill::ShowFx(position, aim, scale);
    GetObject().SetPosition({position.x, aim.GetObject().Position().y, position.z});
}

void BattleCleaveSkill::FireFx(MonsterController& user, AttackAffection& record) {
    BattleSpecialSkill::FireFx(user, record);
    // Turned to the user's facing before the spray and the damage start, so the slash points the
    // way the attacker does.
    GetObject().SetForward(user.GetObject().Forward());
    Play(sprayFx);
    StartRoutine(IEDamage());
}

}  // namespace vx
