#pragma once

#include "battle/skills/BattleSpecialSkill.h"

namespace vx {

/// Slashes across its target at the target's height, three heavy hits.
class BattleCleaveSkill : public BattleMultiHitSkill {
public:
    Ref<ParticleSystem> sprayFx;

    void Describe(Fields& f) override;
    void ShowFx(const Vec3& position, MonsterController& aim, float scale) override;
    void FireFx(MonsterController& user, AttackAffection& record) override;

protected:
    float ShakeStrength() const override { return 10; }
    float ShakeSeconds() const override { return 0.25f; }
};

}  // namespace vx
