#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Animator;

enum class AnimationEventType { NormalAttack, SpecialAttack, DoneNormalAttack };

/// Knows the names of the states, parameters and events of every character's animator, which is on its own object.
class PlayerAnimator : public Component {
public:
    /// The moments of an attack clip.
    Callbacks<AnimationEventType> eventCallback;

    void Validate() const override { GetAnimator(); }
    Animator& GetAnimator() const;
    /// Only the player's steps raise dust.
    void Init(bool isPlayer) { _isPlayer = isPlayer; }
    bool IsPlayer() const { return _isPlayer; }
    /// What the clips move: the model's own object, so effects can be put where the body really is.
    Object& AnimRoot() const { return GetObject(); }

    /// 1 is the body's own top speed.
    void UpdateMovement(float speed);

    void OnScooterMode(bool on) { SetBool("ScooterMode", on); }
    void OnBicycleMode(bool on) { SetBool("BicycleMode", on); }
    void OnSnowMobileMode(bool on) { SetBool("SnowMobileMode", on); }
    void OnRunMode(bool on) { SetBool("RunMode", on); }
    void OnFishingMode(bool on) { SetBool("FishingMode", on); }
    void OnStartFishing(bool on) { SetBool("StartFishing", on); }

    void OnBattleNormalAttack();
    void OnBattleSpecialAttack();

    void OnSurfingMode(bool on) { CrossFade(on ? "Swim" : MOVEMENT); }
    void OnBattleMode(bool on) { CrossFade(on ? "Battle Idle" : MOVEMENT); }
    void OnTalkingMode(bool on) { CrossFade(on ? "Talk" : MOVEMENT, SLOW_FADE); }
    void OnFishingPull() { CrossFade("Fishing Pull"); }
    void OnBattleRunning() { CrossFade("Battle Run"); }
    void OnBattleIdle() { OnBattleMode(true); }
    void OnBattleThrowing() { CrossFade("Battle Throwing", SLOW_FADE); }
    void OnBattleWin() { CrossFade("Battle Win"); }
    void OnBattleLose() { CrossFade("Battle Lose"); }
    void OnBattleCheering() { CrossFade("Battle Cheering"); }
    void OnEvolution() { CrossFade("Evolute"); }
    void OnHit() { CrossFade("Battle Hit"); }
    void OnDie() { CrossFade("Battle Die"); }
    void OnStartJump() { CrossFade("Start_Jump"); }
    void OnEndJump() { CrossFade("End_Jump", LANDING_FADE); }

private:
    static constexpr const char* MOVEMENT = "movement";
    static constexpr float QUICK_FADE = 0.05f;
    static constexpr float LANDING_FADE = 0.15f;
    static constexpr float SLOW_FADE = 0.2f;

    void OnCreate() override;
    void OnClipEvent(const std::string& name);
    void SetBool(std::string_view name, bool value);
    void CrossFade(std::string_view state, float seconds = QUICK_FADE);

    mutable Ref<Animator> _animator;
    bool _isPlayer = false;
};

}  // namespace vx
