/*
 * Builds a tutorial with two foods around the player and checks that its arrow turns to the nearer
 * one, then to the other, and that the tutorial removes itself with the last.
 */
#include "ui/GameplayTest.h"
#include "world/objects/Food.h"
#include "world/objects/FoodTutorial.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using FoodTutorialTest = GameplayTest;

TEST_F(FoodTutorialTest, PointsAtTheNearestFoodUntilNoneIsLeft) {
    Object& tutorial = Spawn(R"({"FoodTutorial": {"tutRoot": "Root", "tutArrow": "Arrow", "foods": ["Far", "Near"]},
        "children": [{"name": "Root", "children": [{"name": "Arrow"}]},
                     {"name": "Far", "Food": {}}, {"name": "Near", "Food": {}}]})");
    const Vec3 player = Scene().player->Position();
    Food& far = tutorial.Find("Far")->Require<Food>();
    Food& near = tutorial.Find("Near")->Require<Food>();
    far.GetObject().SetPosition(player + Vec3(4, 0, 0));
    // The distance is the root of 9 + 4, about 3.6, so this one is nearer than 4. The expected
    // arrow is level: the height of 3 plays no part in its direction.
    near.GetObject().SetPosition(player + Vec3(0, 3, -2));
    Step();
    const Object& arrow = *tutorial.Find("Root/Arrow");
    EXPECT_THAT(tutorial.Find("Root")->Position(), IsNear(player));
    EXPECT_THAT(arrow.Forward(), IsNear(Vec3(0, 0, -1)));

    auto& tutor = tutorial.Require<FoodTutorial>();
    // Becomes empty once the object is destroyed, so the end can be checked without touching the
    // object.
    const Ref<Object> held(&tutorial);
    tutor.RemoveFood(near);
    Step();
    EXPECT_FALSE(near.IsActive());
    EXPECT_THAT(arrow.Forward(), IsNear(Vec3(1, 0, 0)));
    tutor.RemoveFood(far);
    Step();
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace vx
