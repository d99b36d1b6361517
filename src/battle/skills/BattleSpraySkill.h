#pragma once

#include "battle/skills/BattleSpecialSkill.h"

namespace vx {

/// Powers up at its user's mouth, then sprays its target in three hits.
class BattleSpraySkill : public BattleMultiHitSkill {
public:
    Ref<ParticleSystem> powerUpFx;
    Ref<ParticleSystem> sprayFx;

    void Describe(Fields& f) override;
    void ShowFx(const Vec3& position, MonsterController& aim, float scale) override;
    void FireFx(MonsterController& user, AttackAffection& record) override;

protected:
    float ShakeStrength() const override { return 2.5f; }
    float ShakeSeconds() const override { return timeDamage - 0.05f; }
    void OnHitsDone() override;
};

}  // namespace vx
