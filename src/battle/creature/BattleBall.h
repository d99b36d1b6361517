#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Animator;
class Model;
class ModelRenderer;
class MonsterController;
class ParticleSystem;

/// The ball thrown at a fainted wild creature: it flies to it, swallows it, shakes, and then plays the outcome that
/// the catch roll decided before the throw. Its first child is the model, which spins in flight, and the model's first
/// child is the shell that shakes.
class BattleBall : public Component {
public:
    float speed = 10;
    /// Degrees it may turn in a physics step, by seconds of flight. It must climb, or a ball can circle its goal.
    Curve rotTimeSpeed;
    Ref<ParticleSystem> starEffect;
    Ref<ParticleSystem> catchEffect;
    Ref<Object> ball;
    /// Bool "Open" and trigger "Shake".
    Ref<Animator> ballAnimator;
    Ref<ModelRenderer> meshRenderers;
    /// The look of each kind of ball.
    std::vector<Asset<Model>> materials;
    /// Runs on arrival; empty while it is not flying.
    std::function<void()> callback;
    Vec3 targetPosition{0};
    float mtime = 0;
    float rotSpeed = 1;

    void Describe(Fields& f) override;

    /// Catches `target`, or lets it escape, and then tells `done`.
    void Catch(const Vec3& from, const Vec3& to, MonsterController& target, bool canCatch,
               const std::function<void(bool)>& done, int skinid);
    /// A trainer's throw through it shows nothing.
    void Throw(const Vec3& /*from*/, bool /*isPlayer*/, int /*id*/, int /*level*/) {}
    void SetSkin(int skinId);
    void Move(const Vec3& forward, const Vec3& start, const Vec3& end, std::function<void()> _callback);
    /// Stops it at once and puts it back in the pool.
    void BattleBallFunc();

private:
    static constexpr float ARRIVAL = 0.02f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void Arrive(Ref<MonsterController> target, Vec3 to, bool canCatch, const std::function<void(bool)>& done);
    void Swallowed(Ref<MonsterController> target, Vec3 to, bool canCatch, const std::function<void(bool)>& done);
    void Landed(Ref<MonsterController> target, bool canCatch, const std::function<void(bool)>& done);
    void Outcome(Ref<MonsterController> target, bool canCatch, const std::function<void(bool)>& done);
    Object& ModelObject() const;
    Object& Shell() const;

    Vec3 _creaturePosition{0};
    /// What it comes back to when it escapes.
    Vec3 _creatureScale{1};
    bool _isListening = false;
};

}  // namespace vx
