#pragma once

#include "battle/skills/BattleSpecialSkill.h"

namespace vx {

/// A shot that flies straight at its target and bursts there in one hit.
class BattleMissilesSkill : public BattleSpecialSkill {
public:
    /// Units a second.
    float speed = 2;
    Ref<ParticleSystem> powerUpFx;
    Ref<ParticleSystem> idleFx;
    Ref<ParticleSystem> explosionFx;
    /// Kept for the visual's data; it is never played.
    Ref<ParticleSystem> shockWave;
    Asset<AudioClip> powerUpSound;
    Asset<AudioClip> shotSound;
    Asset<AudioClip> explosionSound;

    void Describe(Fields& f) override;
    void ShowFx(const Vec3& position, MonsterController& aim, float scale) override;
    void FireFx(MonsterController& user, AttackAffection& record) override;

private:
    void Explode();
};

}  // namespace vx
