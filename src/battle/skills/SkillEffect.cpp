/*
 * Ties a pooled effect to the arena's run-away callback: enabling it subscribes, disabling it
 * unsubscribes, and the callback stops its motion and despawns it.
 */
#include "battle/skills/SkillEffect.h"

#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tweens.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(SkillEffect);

// A missing scene, battle state or arena gives null, and both callers then skip the subscription.
Callbacks<>* SkillEffect::RunAwayCallback() {
    const auto scene = GameplaySceneManager::Instance();
    if (!scene || !scene->battleState) return nullptr;
    ArenaBattleController* arena = scene->battleState->battleController.Get();
    return arena ? &arena->BattleRunAwayCallback : nullptr;
}

void SkillEffect::OnEnable() {
    if (Callbacks<>* runAway = RunAwayCallback()) runAway->Add(this, &SkillEffect::SkillEffectFunc);
}

void SkillEffect::OnDisable() {
    if (Callbacks<>* runAway = RunAwayCallback()) runAway->Remove(this, &SkillEffect::SkillEffectFunc);
}

void SkillEffect::SkillEffectFunc() {
    // Tweens and routines stop before the despawn, so that none keeps driving an object that the
    // pool may hand out again.
    Tweens::KillWithComponents(GetObject());
    StopAllRoutines();
    Pool::Despawn(GetObject());
}

}  // namespace vx
