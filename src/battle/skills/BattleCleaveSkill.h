#pragma once

#include "battle/skills/BattleSpecialSkill.h"

namespace vx {

/// Slashes across its target at the target's height, three heavy hits.
class BattleCleaveSkill : public BattleMultiHitSkill {
public:
    Ref<ParticleSystem> sprayFx;

    void Describe(Fields& f) override;
    void ShowFx(const Vec3& position, MonsterController& target, float scale) override;
    void FireFx(MonsterController& attacker, AttackAffection& record) override;

protected:
    float ShakeStrength() const override { return 10; }
    float ShakeSeconds() const override { return 0.25f; }
};

}  // namespace vx
