#pragma once

#include <array>
#include <vector>

#include "core/template/Singleton.h"
#include "engine/assets/Asset.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"

namespace vx {

class AudioClip;
class AudioSource;
class BattleBall;
class WorldToastPanel;

/// Shows the short effects of battles and of the overworld, floating texts, hit sounds and capture balls, all from
/// the pool.
class EffectManager : public Singleton<EffectManager> {
public:
    static constexpr int ELEMENT_COUNT = 6;

    Template<> recallEffect;
    Template<> stepEffect;
    Template<> waterSplashEffect;
    Template<> waterRippleEffect;
    Template<> ballExplosionEffect;
    Template<> useSkillEffect;
    Template<> powEffect;
    Template<> hitEffect;
    Template<> deathEffect;
    Template<> smokeExplosion;
    Template<> feedEffect;
    Template<> collectEffect;
    Template<> swapMonsterEffect;
    Template<WorldToastPanel> toastPanel;
    /// The markers of the acting and the aimed-at creature; the turns make and remove their copies.
    Template<> turnEffect;
    Template<> targetEffect;
    Ref<Object> curMonsterTurnObj;
    Ref<Object> curMonsterTargetObj;
    /// The backdrop of a special skill, by element.
    std::array<Template<>, ELEMENT_COUNT> monsterSpecialSkillFx;
    Ref<Object> specialSkillFx;
    Template<BattleBall> battleBall;
    Ref<AudioSource> soundSource;
    std::vector<Asset<AudioClip>> hitSounds;

    void Describe(Fields& f) override;

    /// A copy of the template at `position`, back in the pool after `despawnDelay` game seconds.
    Object& SpawnEffect(const Template<>& effect, const Vec3& position, float despawnDelay = EFFECT_SECONDS);
    Object& SpawnEffect(const Template<>& effect, const Vec3& position, const Quat& rotation, float despawnDelay);
    void SpawnRecallEffect(const Vec3& position) { SpawnEffect(recallEffect, position); }
    Object& SpawnSwapEffect(const Vec3& position) { return SpawnEffect(swapMonsterEffect, position); }
    void SpawnStepEffect(const Vec3& position) { SpawnEffect(stepEffect, position); }
    void SpawnWaterSplashEffect(const Vec3& position) { SpawnEffect(waterSplashEffect, position); }
    void SpawnWaterRippleEffect(const Vec3& position) { SpawnEffect(waterRippleEffect, position); }
    void SpawnBallExplosionEffect(const Vec3& position) { SpawnEffect(ballExplosionEffect, position); }
    void SpawnUseSkillEffect(const Vec3& position) { SpawnEffect(useSkillEffect, position); }
    void SpawnPowEffect(const Vec3& position) { SpawnEffect(powEffect, position); }
    void SpawnHitEffect(const Vec3& position) { SpawnEffect(hitEffect, position); }
    void SpawnDeathEffect(const Vec3& position) { SpawnEffect(deathEffect, position); }
    void SpawnSmokeExplosion(const Vec3& position) { SpawnEffect(smokeExplosion, position); }
    void SpawnCollectEffect(const Vec3& position) { SpawnEffect(collectEffect, position); }
    void SpawnFeedEfect(const Vec3& position, Object& parent);

    /// A toast at `position`; the caller gives it its text, and it goes back to the pool when its hop ends.
    WorldToastPanel& GetWorldToastPanel(const Vec3& position);
    void PlayHitSound();
    /// Nothing happens without a clip.
    void PlaySound(const Asset<AudioClip>& audioClip, float volume);
    void StopSound();
    BattleBall& SpawnBattleBall();

private:
    static constexpr float EFFECT_SECONDS = 2;

    /// Which sound a hit makes changes no outcome, so it does not draw from the rules' stream.
    Random _decoration;
};

}  // namespace vx
