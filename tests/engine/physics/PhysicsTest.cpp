/*
 * Drives a character against boxes and checks where it ends up, which trigger events it raises and
 * what rays hit. The walker asks for the same velocity in each fixed update, and a test steers it
 * by changing that velocity or its position before running time. A large floor with its top at y =
 * 0 is shared by the cases, and one test swaps it for small tiles. Trigger events are gathered in
 * logs that a test empties as it reads them.
 */
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Walker : public CharacterController {
public:
    // The steady downward part stands in for gravity and presses the walker to the ground, so it
    // follows ramps and steps down again.
    Vec3 velocity{0, -5, 0};

private:
    void OnFixedUpdate() override { Move(velocity * Time::Delta()); }
};

class ContactLog : public Component {
public:
    std::vector<std::string> events;
    int stays = 0;

    // Hands over the events and leaves the log empty, so each check sees only what happened since
    // the one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    void OnTriggerEnter(Collider&) override { events.emplace_back("begin"); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { events.emplace_back("end"); }
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(Vec3 center, Vec3 size, Vec3 euler = Vec3(0)) {
        Object& object = Object::Create("Box");
        object.SetPosition(center);
        object.SetEuler(euler);
        auto& box = object.Add<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    BoxCollider& floor = Box({0, -0.5f, 0}, {100, 1, 100});
    Walker& walker = Object::Create("Walker").Add<Walker>();
};

TEST_F(PhysicsTest, SlidesAlongSeamedFloorsAndWallsWithoutLosingSpeed) {
    // The wide floor would hide the seams between the tiles, so it is switched off.
    floor.SetEnabled(false);
    for (int z = 0; z < 12; ++z) {
        Box({0, -0.5f, z}, Vec3(1));
        Box({1, 0.5f, z}, Vec3(1));
    }
    walker.velocity = {3, -5, 3};
    // Time to reach the wall before measuring: its face is at x = 0.5, the walker's radius is 0.2,
    // and 3 a second covers the 0.3 between easily.
    RunFor(0.5);
    for (int frame = 0; frame < 120; ++frame) {
        const Vec3 before = walker.Position();
        Step();
        ASSERT_THAT(walker.Position() - before, IsNear(Vec3(0, 0, 3 * FRAME))) << "frame " << frame;
        ASSERT_TRUE(walker.IsGrounded());
    }
    EXPECT_NEAR(walker.Position().x, 0.3f, 1e-3f);
    // The velocity reported is the movement achieved. The one asked for, (3, -5, 3), has a length
    // of about 6.6.
    EXPECT_NEAR(glm::length(walker.Velocity()), 3, 1e-2f);
}

TEST_F(PhysicsTest, ClimbsOnlyWhatIsLowOrGentleEnough) {
    const struct {
        const char* obstacle;
        Vec3 center, size, euler;
        bool passes;
    } cases[] = {
        {"kerb", {0, 0, 3}, {9, 0.5f, 2}, {}, true},          {"ledge", {0, 0, 3}, {9, 0.8f, 2}, {}, false},
        {"ramp", {0, 0, 3}, {9, 0.2f, 4}, {-30, 0, 0}, true}, {"cliff", {0, 0, 3}, {9, 0.2f, 4}, {-60, 0, 0}, false},
        {"thin wall", {0, 1, 3}, {9, 2, 0.01f}, {}, false},
    };
    for (const auto& [obstacle, center, size, euler, passes] : cases) {
        for (const float speed : {3.0f, 12.0f}) {
            BoxCollider& box = Box(center, size, euler);
            walker.GetObject().SetPosition(Vec3(0));
            walker.velocity = {0, -5, speed};
            RunFor(2.5);
            EXPECT_EQ(walker.Position().z > 5, passes) << obstacle << " at " << speed;
            // Those that pass must have come down again, and those that are stopped must not have
            // crept upwards.
            EXPECT_NEAR(walker.Position().y, 0, 1e-2f) << obstacle << " at " << speed;
            // Removed at once, or it would stand in the way of the next case.
            box.GetObject().DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, StandsStillOnASlopeAndIgnoresOtherCharacters) {
    Box({0, 0.5f, 0}, {4, 0.2f, 4}, {-30, 0, 0});
    walker.GetObject().SetPosition({0, 2, 0});
    Object::Create("Other").Add<Walker>().GetObject().SetPosition({0, 1, 0});
    RunFor(2);
    // Above the origin the slope's surface is at 0.5 + 0.1 / cos 30 = 0.6155. The round foot of
    // radius 0.2 touches it beside the centre, which adds 0.2 * (1 / cos 30 - 1) = 0.0309. A
    // walker that slid would leave x = z = 0, and one that stood on the other would be higher.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0.6464f, 0)));
}

TEST_F(PhysicsTest, DisablingRaisesNoEndAndEnablingANewBegin) {
    BoxCollider& trigger = Box({5, 0.5f, 0}, Vec3(1));
    trigger.isTrigger = true;
    trigger.owner = Object::Create("Owner");
    auto& own = trigger.GetObject().Add<ContactLog>();
    auto& owner = trigger.owner->Add<ContactLog>();

    walker.GetObject().SetPosition({5, 0, 0});
    RunFor(0.1);
    EXPECT_THAT(own.Take(), ElementsAre("begin"));
    EXPECT_EQ(own.stays, 4);

    // Either side of the contact may be switched off, with the same outcome.
    for (Collider* side : std::initializer_list<Collider*>{&trigger, &walker}) {
        side->SetEnabled(false);
        RunFor(0.1);
        EXPECT_THAT(own.Take(), IsEmpty());
        side->SetEnabled(true);
        RunFor(0.1);
        EXPECT_THAT(own.Take(), ElementsAre("begin"));
    }

    walker.GetObject().SetPosition(Vec3(0));
    RunFor(0.1);
    // The owner hears the same events as the trigger's own object. This log was not emptied on the
    // way, so it holds the first begin, one for each re-enabling, and the end from walking away.
    EXPECT_THAT(owner.Take(), ElementsAre("begin", "begin", "begin", "end"));
}

TEST_F(PhysicsTest, AFastSmallBodyDoesNotSkipAThinTrigger) {
    // Body and trigger together are 0.11 deep, which speed 10 crosses in 0.011 s. Overlaps looked
    // up only where a step ends could miss that.
    BoxCollider& trigger = Box({0, 0.5f, 1.1f}, {1, 1, 0.01f});
    trigger.isTrigger = true;
    auto& log = trigger.GetObject().Add<ContactLog>();
    walker.SetRadius(0.05f);
    walker.velocity = {0, 0, 10};
    RunFor(0.5);
    EXPECT_THAT(log.Take(), ElementsAre("begin", "end"));
}

TEST_F(PhysicsTest, RaysSeeScaledActiveCollidersOnTheirLayers) {
    Object& ball = Spawn(R"({"position": [9, 5, 0], "scale": 2, "layer": "Touchable", "SphereCollider": {}})");
    const Ray down{{9, 10, 0}, -UP};
    // The scale of 2 gives the ball a radius of 1, so its top is at 6, 4 below the ray's origin.
    // The mask in the next check lets the ray through to the floor, and a reach of 3 stops short
    // of both.
    EXPECT_NEAR(Physics::Raycast(down).value().distance, 4, 1e-2f);
    EXPECT_EQ(Physics::Raycast(down, 20, LayerMask::Of(Layer::Default)).value().collider, &floor);
    EXPECT_FALSE(Physics::Raycast(down, 3));
    ball.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(down, 20, LayerMask::Of(Layer::Touchable)));
}

}  // namespace
}  // namespace vx
