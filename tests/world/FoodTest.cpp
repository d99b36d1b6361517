/*
 * Checks when a spawner drops its apples and when they vanish, and under which world speed an
 * apple comes to the player. Both tests take their objects from the pool and run the clock past
 * the configured times.
 */
#include "core/data/AssetsSO.h"
#include "core/data/CurrencyAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/scene/Pool.h"
#include "map/format/InteracableAssetsSO.h"
#include "ui/GameplayTest.h"
#include "world/objects/Food.h"
#include "world/objects/FoodSpawner.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using FoodTest = GameplayTest;

/// The apples that lie on the spawner now.
int Lying(const FoodSpawner& spawner) {
    int count = 0;
    for (int i = 0; i < spawner.GetObject().ChildCount(); ++i) count += spawner.GetObject().Child(i).IsActive();
    return count;
}

TEST_F(FoodTest, ASpawnerDropsAHandfulThatVanishesAndWaitsWhileItIsOff) {
    auto& spawner = Pool::Spawn(AssetsSO::Instance()->interacableAssetsSO->foodSpawner);
    // The upper end of the amount is left out, so {8, 12} drops 8 to 11 apples.
    spawner.Init({.localPosition = {40, 0, 40},
                  .spawnAmmountInterval = {8, 12},
                  .spawnDelayTimeInterval = {20, 21},
                  .radius = 5,
                  .despawnTime = 12});
    // Just short of the earliest drop at 20 s; the next wait, to 21.3 s, passes the latest.
    RunFor(19.8);
    EXPECT_EQ(Lying(spawner), 0);
    RunFor(1.5);
    const int dropped = Lying(spawner);
    EXPECT_GE(dropped, 8);
    EXPECT_LE(dropped, 11);

    spawner.SetActive(false);
    // Longer than the 12 s an apple lies there, yet none is gone afterwards: time spent switched
    // off does not count.
    RunFor(30);
    spawner.SetActive(true);
    Step();
    EXPECT_EQ(Lying(spawner), dropped);
    RunFor(12.3);
    EXPECT_EQ(Lying(spawner), 0);
}

TEST_F(FoodTest, OnlyAWorldAtFullSpeedDrawsAnAppleToThePlayer) {
    for (const auto& [worldSpeed, isTaken] : {std::pair(0.0f, false), {0.5f, false}, {1.0f, true}}) {
        SCOPED_TRACE(worldSpeed);
        const int before = UserData().Food();
        Scene().worldSpeed = worldSpeed;
        auto& apple = Pool::Spawn(AssetsSO::Instance()->GetFoodCurrencyAsset().prefab).Require<Food>();
        int gone = 0;
        apple.InitQuest(0, [&](Food&) { ++gone; });
        apple.GetObject().SetPosition(Scene().player->Position() + Vec3(0.6f, 0.3f, 0));
        RunFor(1.5);
        EXPECT_EQ(UserData().Food() - before, isTaken ? 1 : 0);
        EXPECT_EQ(gone, isTaken ? 1 : 0);
        EXPECT_EQ(apple.IsCollected(), isTaken);
        // An apple that was not taken still lies beside the player and would be drawn in by the
        // case at full speed.
        apple.GetObject().Destroy();
        RunFor(0.1);
    }
}

}  // namespace
}  // namespace vx
