/*
 * Walks the player onto a pooled ball, chest and waypoint and checks what contact changes in the
 * map state, the bag and the screens. A test builds its object with InitInMap beside the player,
 * calls Touch, then reads the results. State lives in _map rather than in the object, so a second
 * object built from the same record shows whether the first contact was remembered.
 */
#include "core/data/AssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "map/format/InteracableAssetsSO.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/creation/CharacterView.h"
#include "world/objects/Collectables.h"
#include "world/objects/GiftBoxController.h"
#include "world/objects/RewardPopup.h"
#include "world/objects/TeleportWaypoint.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

class PickupsTest : public GameplayTest {
protected:
    static const InteracableAssetsSO& Templates() { return *AssetsSO::Instance()->interacableAssetsSO; }
    static RewardPopup& Popup() { return *Gui().homeScreen->rewardPopup; }
    /// Beside the player, out of its reach.
    static Vec3 Aside() { return Scene().player->Position() + Vec3(3, 0, 0); }

    /// Walks the player onto it.
    void Touch(const Vec3& point) {
        Scene().player->SetPosition(point);
        Step(2);
    }

    MapDataRuntime _map;
    // Counts the calls of the callback given to InitInMap, so 1 means the pickup reported itself
    // gone exactly once.
    int _gone = 0;
};

TEST_F(PickupsTest, ABallIsBaggedOnContactAndItsPopupAddsNoOther) {
    auto& ball = Pool::Spawn(Templates().collectableBall);
    const CollectableBallDataConfig record{.id = 4, .ballType = BallType::Ball_Vippro, .localPosition = Aside()};
    ASSERT_TRUE(ball.InitInMap(record, _map, [this](Collectable&) { ++_gone; }));
    const int before = BagData().CountOf(72);
    Touch(record.localPosition);
    EXPECT_EQ(BagData().CountOf(72), before + 1);
    EXPECT_TRUE(_map.GetCollectableBallDataRuntime(4)->isCollected);
    EXPECT_EQ(_gone, 1);
    // The object is back in the pool by now, while its record in _map stays collected.
    EXPECT_FALSE(Pool::IsSpawned(ball.GetObject()));
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_EQ(Popup().descriptionTxt->Text(), "Do you want to claim more <color=yellow>" +
                                                  AssetsSO::Instance()->GetItemAsset(72).name.Text() + "</color>?");
    // The item was already added on contact, so closing the popup must leave the count at before +
    // 1.
    Popup().OnClick_Close();
    RunFor(0.5);
    EXPECT_TRUE(Gui().collectionPopup->IsActive());
    EXPECT_EQ(BagData().CountOf(72), before + 1);

    // Ball 4 is marked collected in _map, so even a newly spawned object must refuse the record.
    EXPECT_FALSE(Pool::Spawn(Templates().collectableBall).InitInMap(record, _map, {}));
}

TEST_F(PickupsTest, AChestCountsOnContactAndPaysOnlyThroughTheBoxThatItsPopupOpens) {
    auto& chest = Pool::Spawn(Templates().collectableChest);
    const CollectableChestDataConfig record{.id = 1, .chestType = ChestType::Chest_Epic, .localPosition = Aside()};
    ASSERT_TRUE(chest.InitInMap(record, _map, [this](Collectable&) { ++_gone; }));
    // Taken before contact, because the chest may be marked collected at once while coin, food and
    // item 135 must stay as they were.
    const int coin = UserData().Coin(), food = UserData().Food(), boxes = BagData().CountOf(135);
    Touch(record.localPosition);
    EXPECT_TRUE(_map.GetCollectableChestDataRuntime(1)->isCollected);
    EXPECT_EQ(_gone, 1);
    EXPECT_EQ(UserData().Coin(), coin);
    EXPECT_EQ(UserData().Food(), food);
    EXPECT_EQ(BagData().CountOf(135), boxes);
    ASSERT_TRUE(Popup().IsActive());

    Popup().OnClick_Close();
    // The popup closes and the gift box panel opens over time, so both are checked only after 1.5
    // seconds.
    RunFor(1.5);
    EXPECT_FALSE(Popup().IsActive());
    ASSERT_TRUE(Gui().giftBoxPanel->IsActive());
    EXPECT_EQ(Scene().characterView->root->GetInChildren<GiftBoxController>()->nameid, "pack_1");
}

TEST_F(PickupsTest, AWaypointUnlocksOnceAndShowsNoEffectWhenBuiltAgain) {
    auto& waypoint = Pool::Spawn(Templates().teleportWaypoint);
    const TeleportWaypointDataConfig record{.id = 2, .localPosition = Aside()};
    waypoint.InitInMap(record, _map);
    Touch(record.localPosition);
    EXPECT_TRUE(_map.GetTeleportWaypointDataRuntime(2)->isActive);
    // Only the id of the touched record may change: 2 becomes active and 3 does not.
    EXPECT_FALSE(_map.GetTeleportWaypointDataRuntime(3)->isActive);
    EXPECT_FALSE(waypoint.activeTrigger->IsEnabled());
    EXPECT_TRUE(waypoint.effectCharge->IsActive());
    // The charge effect is still on right after contact; by 1.6 seconds it must have given way to
    // the active effect.
    RunFor(1.6);
    EXPECT_FALSE(waypoint.effectCharge->IsActive());
    EXPECT_TRUE(waypoint.effectActive->IsActive());

    // The pool may hand the same object out again with effectActive still on, so InitInMap has to
    // set both effects and the trigger afresh.
    Pool::Despawn(waypoint.GetObject());
    auto& again = Pool::Spawn(Templates().teleportWaypoint);
    again.InitInMap(record, _map);
    EXPECT_FALSE(again.activeTrigger->IsEnabled());
    EXPECT_FALSE(again.effectCharge->IsActive());
    EXPECT_FALSE(again.effectActive->IsActive());
}

}  // namespace
}  // namespace vx
