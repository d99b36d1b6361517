// The two behaviours of the sample scene (tests/content/scenes/sample), which shows the engine at work without the
// game.

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Joystick.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"

namespace vx {
namespace {

/// Walks its object where the joystick points.
class SampleWalker : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Animator> animator;
    float speed = 2;

    void Describe(Fields& f) override {
        f.Require("joystick", joystick);
        f.Require("animator", animator);
        f.Add("speed", speed);
    }

private:
    static constexpr float TURN_SPEED = 900;
    static constexpr float FALL_SPEED = 5;

    void OnFixedUpdate() override {
        Object& body = GetObject();
        const Vec3 direction(joystick->Direction().x, 0, joystick->Direction().y);
        if (direction != Vec3(0))
            body.SetRotation(RotateTowards(body.Rotation(), LookRotation(direction), TURN_SPEED * Time::Delta()));
        body.Require<CharacterController>().Move((direction * speed - UP * FALL_SPEED) * Time::Delta());
        animator->SetFloat("speed", glm::length(direction));
    }
};

/// Raises its events when a character comes and goes.
class SampleZone : public Component {
public:
    Event onEnter;
    Event onExit;

    void Describe(Fields& f) override {
        f.Add("onEnter", onEnter);
        f.Add("onExit", onExit);
    }

    void OnTriggerEnter(Collider&) override { onEnter.Raise(); }
    void OnTriggerExit(Collider&) override { onExit.Raise(); }
};

VX_REGISTER(SampleWalker);
VX_REGISTER(SampleZone);

}  // namespace
}  // namespace vx
