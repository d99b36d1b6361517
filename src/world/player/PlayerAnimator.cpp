/*
 * Translates between the character code and the animator's names. Calls set parameters or fade to
 * states, and clip events come back through OnClipEvent, which passes attack moments on to the
 * listeners of eventCallback.
 */
#include "world/player/PlayerAnimator.h"

#include "battle/creature/EffectManager.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

constexpr float SPEED_DAMPING = 0.05f;

}  // namespace

VX_REGISTER(PlayerAnimator);

Animator& PlayerAnimator::GetAnimator() const {
    if (!_animator) _animator = GetObject().Require<Animator>();
    return *_animator;
}

void PlayerAnimator::OnCreate() {
    GetAnimator().onEvent.Add(this, &PlayerAnimator::OnClipEvent);
}

// The strings have to match the clips' event names exactly; other names are ignored. Step events
// count only after Init(true), so other characters can share the clips without raising dust.
void PlayerAnimator::OnClipEvent(const std::string& name) {
    if (name == "NormalAttackEvent") eventCallback.Raise(AnimationEventType::NormalAttack);
    if (name == "SpecialAttack") eventCallback.Raise(AnimationEventType::SpecialAttack);
    if (name == "DoneNormalAttackEvent") eventCallback.Raise(AnimationEventType::DoneNormalAttack);
    if (_isPlayer && (name == "RightStep" || name == "LeftStep"))
        EffectManager::Instance()->SpawnStepEffect(Position());
}

// The damping lets the parameter trail the real speed a little, which smooths sudden changes.
void PlayerAnimator::UpdateMovement(float speed) {
    GetAnimator().SetFloat("speed", speed, SPEED_DAMPING, Time::Delta());
}
void PlayerAnimator::OnBattleNormalAttack() {
    GetAnimator().SetTrigger("Normal_Atk");
}
void PlayerAnimator::OnBattleSpecialAttack() {
    GetAnimator().SetTrigger("Special_Atk");
}
void PlayerAnimator::SetBool(std::string_view name, bool value) {
    GetAnimator().SetBool(name, value);
}
void PlayerAnimator::CrossFade(std::string_view state, float seconds) {
    GetAnimator().CrossFade(state, seconds);
}

}  // namespace vx
