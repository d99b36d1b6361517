#include "battle/creature/EffectManager.h"

#include "battle/creature/BattleBall.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "ui/markers/WorldToastPanel.h"

namespace vx {

VX_REGISTER(EffectManager);

void EffectManager::Describe(Fields& f) {
    f.Require("recallEffect", recallEffect);
    f.Require("stepEffect", stepEffect);
    f.Add("waterSplashEffect", waterSplashEffect);
    f.Add("waterRippleEffect", waterRippleEffect);
    f.Add("ballExplosionEffect", ballExplosionEffect);
    f.Add("useSkillEffect", useSkillEffect);
    f.Add("powEffect", powEffect);
    f.Add("hitEffect", hitEffect);
    f.Add("deathEffect", deathEffect);
    f.Require("smokeExplosion", smokeExplosion);
    f.Add("feedEffect", feedEffect);
    f.Require("collectEffect", collectEffect);
    f.Add("swapMonsterEffect", swapMonsterEffect);
    f.Add("toastPanel", toastPanel);
    f.Add("turnEffect", turnEffect);
    f.Add("targetEffect", targetEffect);
    f.Add("monsterSpecialSkillFx", monsterSpecialSkillFx);
    f.Add("battleBall", battleBall);
    f.Add("soundSource", soundSource);
    f.Add("hitSounds", hitSounds);
}

Object& EffectManager::SpawnEffect(const Template<>& effect, const Vec3& position, float despawnDelay) {
    return SpawnEffect(effect, position, effect->LocalRotation(), despawnDelay);
}

Object& EffectManager::SpawnEffect(const Template<>& effect, const Vec3& position, const Quat& rotation,
                                   float despawnDelay) {
    Object& spawned = Pool::Spawn(effect, position, rotation, &GetObject());
    Pool::Despawn(spawned, despawnDelay);
    return spawned;
}

void EffectManager::SpawnFeedEfect(const Vec3& position, Object& parent) {
    Object& spawned = Pool::Spawn(feedEffect, position, feedEffect->LocalRotation(), &parent);
    Pool::Despawn(spawned, EFFECT_SECONDS);
}

WorldToastPanel& EffectManager::GetWorldToastPanel(const Vec3& position) {
    return Pool::Spawn(toastPanel, position, NO_ROTATION, &GetObject());
}

void EffectManager::PlayHitSound() {
    if (!hitSounds.empty()) PlaySound(Random::Shared().Pick(hitSounds), 1);
}

void EffectManager::PlaySound(const Asset<AudioClip>& audioClip, float volume) {
    if (!audioClip || !soundSource) return;
    soundSource->SetVolume(volume);
    soundSource->PlayOneShot(audioClip);
}

void EffectManager::StopSound() {
    if (soundSource) soundSource->Stop();
}

BattleBall& EffectManager::SpawnBattleBall() {
    return Pool::Spawn(battleBall, &GetObject());
}

}  // namespace vx
