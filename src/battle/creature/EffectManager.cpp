#include "battle/creature/EffectManager.h"

#include "battle/creature/BattleBall.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"

namespace vx {

VX_REGISTER(EffectManager);

void EffectManager::Describe(Fields& f) {
    f.Require("recallEffect", recallEffect);
    f.Require("stepEffect", stepEffect);
    f.Require("smokeExplosion", smokeExplosion);
    f.Require("collectEffect", collectEffect);
    f.Add("battleBall", battleBall);
}

Object& EffectManager::SpawnEffect(const Template<>& effect, const Vec3& position, float despawnDelay) {
    Object& spawned = Pool::Spawn(effect, position, effect->LocalRotation(), &GetObject());
    Pool::Despawn(spawned, despawnDelay);
    return spawned;
}

BattleBall& EffectManager::SpawnBattleBall() {
    return Pool::Spawn(battleBall, &GetObject());
}

}  // namespace vx
