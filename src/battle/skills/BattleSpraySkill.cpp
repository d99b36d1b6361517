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

void BattleSpraySkill::ShowFx(const Vec3& position, MonsterController& target, float scale) {
    BattleSpecialSkill::ShowFx(position, target, scale);
    Play(powerUpFx);
    GetObject().SetPosition(position);
}

void BattleSpraySkill::FireFx(MonsterController& attacker, AttackAffection& record) {
    BattleSpecialSkill::FireFx(attacker, record);
    Stop(powerUpFx);
    GetObject().SetForward(attacker.GetObject().Forward());

    Play(sprayFx);
    StartRoutine(IEDamage());
}

void BattleSpraySkill::OnHitsDone() {
    Stop(sprayFx);
}

}  // namespace vx
