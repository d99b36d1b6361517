#pragma once

#include "battle/skills/BattleSpecialSkill.h"

namespace vx {

/// Gathers over its user, then rains down on the target in three hits.
class BattleRainSkill : public BattleMultiHitSkill {
public:
    Ref<ParticleSystem> powerUpFx;
    Ref<ParticleSystem> rainFx;
    Asset<AudioClip> shootSound;
    Asset<AudioClip> rainSound;

    void Describe(Fields& f) override;
    void ShowFx(const Vec3& position, MonsterController& aim, float scale) override;
    void FireFx(MonsterController& user, AttackAffection& record) override;

protected:
    float ShakeStrength() const override { return 2.5f; }
    float ShakeSeconds() const override { return timeDamage - 0.05f; }
    void OnHitsDone() override;
};

}  // namespace vx
