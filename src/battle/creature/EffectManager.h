#pragma once

#include "core/template/Singleton.h"
#include "engine/scene/Template.h"

namespace vx {

class BattleBall;

/// Shows the short effects of battles and of the overworld, from the pool.
// TODO(battle): the battle's own effects, markers, toasts and sounds, and the ball's template.
class EffectManager : public Singleton<EffectManager> {
public:
    Template<> recallEffect;
    Template<> stepEffect;
    Template<> smokeExplosion;
    Template<> collectEffect;
    Template<BattleBall> battleBall;

    void Describe(Fields& f) override;

    Object& SpawnEffect(const Template<>& effect, const Vec3& position, float despawnDelay = EFFECT_SECONDS);
    void SpawnRecallEffect(const Vec3& position) { SpawnEffect(recallEffect, position); }
    void SpawnStepEffect(const Vec3& position) { SpawnEffect(stepEffect, position); }
    void SpawnSmokeExplosion(const Vec3& position) { SpawnEffect(smokeExplosion, position); }
    void SpawnCollectEffect(const Vec3& position) { SpawnEffect(collectEffect, position); }
    BattleBall& SpawnBattleBall();

private:
    static constexpr float EFFECT_SECONDS = 2;
};

}  // namespace vx
