/*
 * Checks that a ModelRenderer hands each model's animation set to the Animator beside it, and that
 * the set for persons reacts to speed and modes. The models are bare skeletons of two joints that
 * name a set by its path, so only the animation data and the pose are tested.
 */
#include "engine/animation/Animator.h"
#include "engine/model/ModelRenderer.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

class BodyTest : public EngineTest {
protected:
    static std::shared_ptr<Model> MakeModel(const std::string& plan, float height) {
        const auto model = std::make_shared<Model>();
        model->skeleton.joints = {{"root"}, {"body", 0}};
        model->animation = "animation/" + plan;
        model->height = height;
        return model;
    }

    Object& object = Object::Create("Body");
    // Members are initialised in the order they are declared, so the object has to stay above its
    // two components.
    ModelRenderer& body = object.Add<ModelRenderer>();
    Animator& animator = object.Add<Animator>();
};

TEST_F(BodyTest, TakesTheSetOfEachModelItIsGivenAndScalesOffsetsToItsHeight) {
    for (const float height : {0.5f, 2.0f}) {
        body.SetModel(MakeModel("biped", height));
        animator.Play("Battle Die");
        RunFor(2);
        // The offset of the root joint grows with the model: -0.1 at height 0.5 and -0.4 at height
        // 2.
        EXPECT_THAT(body.Pose()[0].position, IsNear(Vec3(0, 0, -0.2f * height)));
    }
    body.SetModel(MakeModel("person", 1));
    // The new set replaces the old one together with its state, so the animator no longer stays in
    // the death of the biped.
    EXPECT_EQ(animator.State(), "movement");
    EXPECT_TRUE(animator.HasState("Talk"));
}

TEST_F(BodyTest, APersonFollowsItsModesAndStepsOnlyWhileWalking) {
    body.SetModel(MakeModel("person", 1));
    int steps = 0;
    animator.onEvent.Add([&](const std::string&) { ++steps; });
    RunFor(1);
    EXPECT_EQ(steps, 0);
    animator.SetFloat("speed", 1);
    RunFor(1);
    EXPECT_EQ(steps, 4);

    const std::tuple<const char*, bool, const char*> changes[] = {
        {"BicycleMode", true, "Bicycle"},       {"ScooterMode", true, "Bicycle"},
        {"BicycleMode", false, "Scooter"},      {"FishingMode", true, "Fishing Idle"},
        {"StartFishing", true, "Fishing Wait"}, {"FishingMode", false, "Scooter"},
    };
    // The modes add up from row to row. The bicycle wins while the scooter is on too, and fishing
    // wins over the scooter, which returns when fishing ends although StartFishing is still set.
    // The 1.5 seconds leave time for the changes between states.
    for (const auto& [mode, isOn, state] : changes) {
        animator.SetBool(mode, isOn);
        RunFor(1.5);
        EXPECT_EQ(animator.State(), state) << mode;
    }
}

}  // namespace
}  // namespace vx
