/*
 * Checks how the world, indoor and battle maps replace one another, how a failed load ends and
 * what is kept when a map is loaded again. Each switch returns an operation, which Await lets run
 * for a fifth of a second, and Shown then names the maps that are visible. Refs to objects on a
 * map tell whether it was rebuilt, because they turn empty when their object is destroyed.
 */
#include "core/save/SavedData.h"
#include "map/areas/IndoorAreas.h"
#include "map/controllers/BattleMapController.h"
#include "map/controllers/IndoorMapController.h"
#include "map/controllers/MainMapController.h"
#include "map/controllers/UnlockableDoor.h"
#include "map/controllers/WorldMapController.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

constexpr int SHOP = 2, GYM = 4, MINE = 5;

class WorldMapControllerTest : public GameplayTest {
protected:
    WorldMapControllerTest() { Scene().NoneState(); }

    static WorldMapController& Maps() { return *Scene().worldMapController; }

    /// The names of the visible maps.
    static std::string Shown() {
        std::string names;
        if (Maps().mainMapController->IsActive()) names += "world";
        if (Maps().indoorMapController->IsActive()) names += "floor";
        if (Maps().battleMapController->IsActive()) names += "arena";
        return names;
    }

    void Await(const AsyncHandle& operation) {
        // The operation must be unfinished when it is handed over, so a load that ended at once
        // would fail here even with the right result.
        EXPECT_FALSE(operation->IsDone());
        RunFor(0.2);
        EXPECT_TRUE(operation->IsDone());
    }
};

TEST_F(WorldMapControllerTest, ShowsOneMapAtATime) {
    EXPECT_EQ(Shown(), "world");
    for (const auto& [room, music] : {std::pair(SHOP, IndoorMusicType::Shop), {GYM, IndoorMusicType::Gym}}) {
        Await(Maps().ShowIndoorMap(room, 0));
        EXPECT_EQ(Shown(), "floor");
        EXPECT_EQ(IndoorMapController::CurrentIndoorMusicType(), music);
    }
    Await(Maps().ShowBattleMap(0));
    Await(Maps().ShowBattleMap(0));
    EXPECT_EQ(Shown(), "arena");
    EXPECT_EQ(IndoorMapController::CurrentIndoorMusicType(), IndoorMusicType::Default);
    Maps().HideAllMap();
    EXPECT_EQ(Shown(), "");
}

TEST_F(WorldMapControllerTest, AFailedLoadEndsIsReportedAndIsTriedAgain) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The failed load must still finish, or whoever waits for it would wait for ever, and the
        // second attempt must report again rather than reuse the first outcome.
        Await(Maps().ShowIndoorMap(999, 0));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot load the map")));
    }
}

TEST_F(WorldMapControllerTest, LoadingTheSameWorldKeepsItsMapAndBuildsTheFloorAgain) {
    Await(Maps().ShowIndoorMap(SHOP, 0));
    const Ref<MoveOutdoorAreaController> exit = Maps().indoorMapController->GetMoveOutdoorAreaController();
    const Ref<MoveIndoorAreaController> door = Maps().mainMapController->GetIndoorArea(SHOP);
    ASSERT_TRUE(exit && door);
    Await(Maps().InitMainMap(Maps().currentWorldIndex, -1, -1));
    Await(Maps().ShowIndoorMap(SHOP, 0));
    EXPECT_TRUE(door);
    EXPECT_FALSE(exit);
    EXPECT_TRUE(Maps().indoorMapController->GetMoveOutdoorAreaController());
}

TEST_F(WorldMapControllerTest, ASolvedDoorStaysOpenOnlyInItsOwnWorld) {
    const auto doorInMineOf = [&](int world) {
        Await(Maps().InitMainMap(world, -1, -1));
        Await(Maps().ShowIndoorMap(MINE, 0));
        // A solved door is not built again, so an empty holder means an open way.
        return Maps().indoorMapController->unlockableDoorHolder->ChildCount() > 0;
    };
    ASSERT_TRUE(doorInMineOf(1));
    Maps().indoorMapController->unlockableDoorHolder->Child(0).Require<UnlockableDoor>().OnWin();
    EXPECT_FALSE(doorInMineOf(1));
    // The mine has the same number in both worlds, so a door remembered by its room alone would be
    // missing here too.
    EXPECT_TRUE(doorInMineOf(0));
}

}  // namespace
}  // namespace vx
