/*
 * Takes effects, toasts and balls from the pool and hangs them under this object, except the feed
 * effect, which goes under the parent it is given. The despawn of an effect is booked as soon as
 * it is spawned, while toasts and balls get no timer here. Sounds share one source, and a missing
 * source or clip makes playing silent.
 */
#include "battle/creature/EffectManager.h"

#include "battle/creature/BattleBall.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/markers/WorldToastPanel.h"

namespace vx {

VX_REGISTER(EffectManager);

void EffectManager::Describe(Fields& f) {
    f.Require("recallEffect", recallEffect);
    f.Require("stepEffect", stepEffect);
    f.Add("waterSplashEffect", waterSplashEffect);
    f.Add("waterRippleEffect", waterRippleEffect);
    f.Require("ballExplosionEffect", ballExplosionEffect);
    f.Require("useSkillEffect", useSkillEffect);
    f.Require("powEffect", powEffect);
    f.Require("hitEffect", hitEffect);
    f.Require("deathEffect", deathEffect);
    f.Require("smokeExplosion", smokeExplosion);
    f.Add("feedEffect", feedEffect);
    f.Require("collectEffect", collectEffect);
    f.Require("swapMonsterEffect", swapMonsterEffect);
    f.Require("toastPanel", toastPanel);
    f.Require("turnEffect", turnEffect);
    f.Require("targetEffect", targetEffect);
    f.Require("monsterSpecialSkillFx", monsterSpecialSkillFx);
    f.Require("battleBall", battleBall);
    f.Require("soundSource", soundSource);
    f.Require("hitSounds", hitSounds);
}

Object& EffectManager::SpawnEffect(const Template<>& effect, const Vec3& position, float despawnDelay) {
    // The template's own rotation is passed on, so an effect that was set up tilted appears
    // tilted.
    return SpawnEffect(effect, position, effect->LocalRotation(), despawnDelay);
}

Object& EffectManager::SpawnEffect(const Template<>& effect, const Vec3& position, const Quat& rotation,
                                   float despawnDelay) {
    Object& spawned = Pool::Spawn(effect, position, rotation, &GetObject());
    // The returned object is only on loan: after the delay it is back in the pool, so a caller
    // must not hold on to it longer.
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
    if (!hitSounds.empty()) PlaySound(_decoration.Pick(hitSounds), 1);
}

void EffectManager::PlaySound(const Asset<AudioClip>& audioClip, float volume) {
    if (!audioClip || !soundSource) return;
    // The volume is set on the shared source, so it has to be set again for each clip.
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
