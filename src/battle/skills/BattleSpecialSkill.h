#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace vx {

class AttackAffection;
class AudioClip;
class MonsterController;
class ParticleSystem;

/// The visual of a special attack or of a skill: it deals the attack's hits itself, and when they are done it ends its
/// user's turn and goes. Running away removes it at any moment, with its pending hits.
class BattleSpecialSkill : public Component {
public:
    Ref<MonsterController> target;
    Ref<MonsterController> attacker;
    /// Its `damage` is the whole of the attack.
    std::shared_ptr<AttackAffection> attackAffection;

    void Describe(Fields& f) override;

    /// Gets ready before the attack moment, at `position`, aimed at `aim`.
    virtual void ShowFx(const Vec3& position, MonsterController& aim, float scale);
    /// Starts the hits at the attack moment.
    virtual void FireFx(MonsterController& user, AttackAffection& record);
    /// After `delay` seconds, ends the attacker's turn and destroys the visual.
    virtual void Hide(float delay);
    /// Stops at once, with its tweens and routines, and is destroyed.
    void BattleBallFunc();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// One hit of the record's damage, or of a share of it, unless the target's guards refuse the record. Each hit
    /// draws its own critical chance from the attacker.
    void DealHit(float damage);
    void ShakeCamera(float strength, float seconds) const;
    static void Play(const Ref<ParticleSystem>& effect);
    static void Stop(const Ref<ParticleSystem>& effect);
    static void PlaySound(const Asset<AudioClip>& sound);
};

/// A cleave, a rain or a spray: several hits a while apart, and then its end step.
class BattleMultiHitSkill : public BattleSpecialSkill {
public:
    float timeDamageDelay = 1;
    float timeDamage = 1;
    int damageCount = 3;

    void Describe(Fields& f) override;

protected:
    /// Waits `timeDamageDelay`, then hits up to `damageCount` times `timeDamage` apart while the target stands.
    Routine IEDamage();
    virtual float ShakeStrength() const = 0;
    virtual float ShakeSeconds() const = 0;
    /// What the kind stops once its hits are done.
    virtual void OnHitsDone() {}
};

}  // namespace vx
