/*
 * Drives breakable walls and chests through the home screen's break button and checks the player's
 * speed, the rewards, the saved records and the reuse of pooled objects. The fixture registers
 * contents for six chest types under keys of its own, places chests in a room record it owns and
 * counts removal callbacks. A test places an object, presses the button through Break, runs the
 * clock past the break and reads the state. Placing the same id again shows what the record
 * remembers. The last test leaves the fixture aside and compares the room layouts with the chest
 * contents.
 */
#include "battle/creature/MonsterController.h"
#include "core/GameTest.h"
#include "core/data/AssetsSO.h"
#include "core/data/BreakableChestDatasSO.h"
#include "core/data/DatasSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Pool.h"
#include "map/format/InteracableAssetsSO.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "ui/GameplayTest.h"
#include "ui/home/HomeScreen.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/npc/PatrolPath.h"
#include "world/objects/BreakableChest.h"
#include "world/objects/BreakableWall.h"
#include "world/objects/NPCBreakableChest.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using Type = BreakableChestItemType;

class BreakablesTest : public GameplayTest {
protected:
    BreakablesTest() {
        UserData().canBreaking = true;
        // A reference into the shared data object, so the entries added below can be named by the
        // dataID of a chest record.
        auto& contents = DatasSO::Instance()->breakableChestDatasSO->dictionaryBreakableChestDataSO;
        for (const Type type : {Type::None, Type::Food, Type::Coin, Type::Diamond, Type::Item, Type::Monster}) {
            auto content = std::make_shared<BreakableChestItemDataSO>();
            content->breakableChestItemType = type;
            // Item, value and monster are the same for each type, so the type alone decides the
            // outcome: 5 of a currency, 5 of item 70, a guardian or nothing.
            content->itemID = 70;
            content->itemValue = 5;
            content->enemyDataConfig.monsters = {{.monster_id = 12, .monster_level = 3}};
            contents[KeyOf(type)] = content;
        }
    }

    // Adds the type's number to 900, so a type numbered 2 gets key 902. The constructor and
    // PlaceChest must both use it, or a record would not find its contents.
    static int KeyOf(Type type) { return 900 + static_cast<int>(type); }
    static const InteracableAssetsSO& Templates() { return *AssetsSO::Instance()->interacableAssetsSO; }
    static float PlayerSpeed() { return Scene().player->bonusSpeed; }

    // Takes a chest from the pool and builds it in the fixture's room. Null means that
    // InitInIndoor refused, which the tests read as "this id is finished with".
    BreakableChest* PlaceChest(int id, Type type) {
        auto& chest = Pool::Spawn(Templates().breakableChest);
        const BreakableChestDataConfig record{.id = id, .dataID = KeyOf(type), .localPosition = {1, 0, 2}};
        if (!chest.InitInIndoor(record, _room, [this](BreakableChest&) { ++_gone; })) return nullptr;
        return &chest;
    }

    /// Presses the break button, as the player standing by it would.
    void Break(Breakable& breakable) {
        // Called by hand in place of a contact, since the player is not moved to the object.
        breakable.OnPlayerEnterInteracting();
        // A fatal assertion in a helper returns from the helper alone: with the button hidden
        // nothing is clicked, and the calling test goes on.
        ASSERT_TRUE(Gui().homeScreen->breakingBtn->IsActive());
        Gui().homeScreen->OnClick_BreakingWall();
    }

    // Outlives the chest objects within a test, so a second PlaceChest with the same id meets the
    // result of the first.
    IndoorDataRuntime _room;
    MapDataRuntime _world;
    int _gone = 0;
};

TEST_F(BreakablesTest, AWallHoldsThePlayerWhileItBreaksAndIsRebuiltWholeFromThePool) {
    auto& wall = Pool::Spawn(Templates().breakableWall);
    const BreakableWallDataConfig record{.id = 1, .localPosition = {3, 0, 4}, .localScale = {2, 1, 1}};
    ASSERT_TRUE(wall.InitInMap(record, _world, [this](BreakableWall&) { ++_gone; }));
    Break(wall);
    // The player is still held at 1.9 s and free at 2.1 s, so a wall takes about two seconds to
    // break.
    RunFor(1.9);
    EXPECT_EQ(PlayerSpeed(), 0);
    EXPECT_FALSE(Gui().homeScreen->mainPanel->IsActive());
    RunFor(0.2);
    EXPECT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(Gui().homeScreen->mainPanel->IsActive());
    EXPECT_EQ(_gone, 1);
    EXPECT_FALSE(Pool::IsSpawned(wall.GetObject()));
    // The world's record remembers that wall 1 is broken, so building it again fails even on the
    // same object.
    EXPECT_FALSE(wall.InitInMap(record, _world, {}));

    auto& again = Pool::Spawn(Templates().breakableWall);
    ASSERT_EQ(&again, &wall);
    // Id 2 is new to the record, so this build succeeds and has to undo what the break left on the
    // object: model, collider and trigger on, effect off.
    ASSERT_TRUE(again.InitInMap({.id = 2, .localScale = {1, 1, 3}}, _world, {}));
    EXPECT_TRUE(again.model->IsActive());
    EXPECT_TRUE(again.colliderWall->IsEnabled());
    EXPECT_TRUE(again.triggerWall->IsActive());
    EXPECT_FALSE(again.effectBreakWall->IsActive());
}

TEST_F(BreakablesTest, EachRewardingChestPaysOnceAndIsGone) {
    struct Case {
        Type type;
        int coin, food, diamond, balls;
    };
    for (const Case& c : {Case{Type::Food, 0, 5, 0, 0}, Case{Type::Coin, 5, 0, 0, 0}, Case{Type::Diamond, 0, 0, 5, 0},
                          Case{Type::Item, 0, 0, 0, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The balances carry over from case to case, so gains are compared and not totals.
        const int coin = UserData().Coin(), food = UserData().Food(), diamond = UserData().Diamond();
        const int balls = BagData().CountOf(70);
        _gone = 0;
        // The type's number doubles as the chest id, which gives each case a record of its own in
        // the shared room.
        BreakableChest* chest = PlaceChest(static_cast<int>(c.type), c.type);
        ASSERT_NE(chest, nullptr);
        Break(*chest);
        // A chest breaks in about one second: held at 0.9 s, free at 1.1 s.
        RunFor(0.9);
        EXPECT_EQ(PlayerSpeed(), 0);
        RunFor(0.2);
        EXPECT_EQ(PlayerSpeed(), 1);
        EXPECT_EQ(UserData().Coin() - coin, c.coin);
        EXPECT_EQ(UserData().Food() - food, c.food);
        EXPECT_EQ(UserData().Diamond() - diamond, c.diamond);
        EXPECT_EQ(BagData().CountOf(70) - balls, c.balls);
        EXPECT_EQ(_gone, 1);
        EXPECT_EQ(PlaceChest(static_cast<int>(c.type), c.type), nullptr);
        // The popup is closed and given a second, so that the next case does not start with it
        // open.
        Gui().collectionPopup->Close();
        RunFor(1);
    }
}

TEST_F(BreakablesTest, AnEmptyChestStaysBrokenUntilTheRoomIsRebuilt) {
    BreakableChest* chest = PlaceChest(1, Type::None);
    Break(*chest);
    RunFor(1.1);
    EXPECT_TRUE(_room.GetBreakableChestDataRuntime(1)->isBreak);
    EXPECT_TRUE(Pool::IsSpawned(chest->GetObject()));
    EXPECT_FALSE(chest->model->IsActive());
    EXPECT_FALSE(chest->colliderWall->IsEnabled());
    EXPECT_EQ(_gone, 0);
    // Removed by hand, because an empty chest neither despawns itself nor calls back. The broken
    // record alone then refuses the next build.
    Pool::Despawn(chest->GetObject());
    EXPECT_EQ(PlaceChest(1, Type::None), nullptr);
}

TEST_F(BreakablesTest, AGuardedChestWaitsOpenForItsGuardianToBeBeaten) {
    BreakableChest* chest = PlaceChest(1, Type::Monster);
    EXPECT_FALSE(chest->npcBreakableChest->IsActive());
    Break(*chest);
    RunFor(1.1);
    EXPECT_TRUE(chest->npcBreakableChest->IsActive());
    EXPECT_EQ(PlayerSpeed(), 1);
    Pool::Despawn(chest->GetObject());

    // Built again, as after a restart: open, with its guardian.
    chest = PlaceChest(1, Type::Monster);
    ASSERT_NE(chest, nullptr);
    EXPECT_FALSE(chest->model->IsActive());
    EXPECT_TRUE(chest->npcBreakableChest->IsActive());
    // Stands in for a won battle. Only now is the reward claimed and the chest reported gone; the
    // break alone left it buildable.
    chest->npcBreakableChest->OnLoseFight();
    EXPECT_TRUE(_room.GetBreakableChestDataRuntime(1)->hasClaimReward);
    EXPECT_EQ(_gone, 1);
    EXPECT_EQ(PlaceChest(1, Type::Monster), nullptr);
}

TEST_F(BreakablesTest, AGuardianThatEngagesDuringTheBreakKeepsThePlayer) {
    BreakableChest* chest = PlaceChest(1, Type::Monster);
    Break(*chest);
    RunFor(0.5);
    // Halfway through the one-second break. When the break ends, it must not give back the speed
    // and the panel, which the guardian now holds.
    chest->npcBreakableChest->StartInteractive();
    RunFor(0.6);
    EXPECT_EQ(PlayerSpeed(), 0);
    EXPECT_FALSE(Gui().homeScreen->mainPanel->IsActive());
}

TEST_F(BreakablesTest, APooledChestComesBackWithoutItsLastBreakOrGuardian) {
    BreakableChest* chest = PlaceChest(1, Type::Monster);
    Break(*chest);
    RunFor(1.1);
    // Beaten on its way to another point of its round.
    chest->npcBreakableChest->patrolPath->SetCurrentPoint(2);
    chest->npcBreakableChest->OnLoseFight();
    BreakableChest* again = PlaceChest(2, Type::Monster);
    ASSERT_EQ(again, chest);
    EXPECT_TRUE(again->model->IsActive());
    EXPECT_TRUE(again->colliderWall->IsEnabled());
    EXPECT_FALSE(again->effectBreakWall->IsActive());
    EXPECT_FALSE(again->npcBreakableChest->IsActive());
    Step();
    // A second body here would be the last guardian's, left behind when the chest was built anew.
    const auto bodies = again->npcBreakableChest->GetObject().GetAllInChildren<MonsterController>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies.front(), again->npcBreakableChest->character.Get());
    EXPECT_EQ(again->npcBreakableChest->data.monsters.size(), 1u);
    EXPECT_EQ(again->npcBreakableChest->patrolPath->CurrentPoint(), 0);
    EXPECT_LT(glm::distance(bodies.front()->Position(), again->npcBreakableChest->patrolPath->Waypoint(0).Position()),
              0.01f);
}

// The button is shown even without the skill, so Break passes its assertion; 1.1 s later, when a
// break would be over, the chest is still whole.
TEST_F(BreakablesTest, WithoutTheSkillTheButtonOnlyTells) {
    UserData().canBreaking = false;
    BreakableChest* chest = PlaceChest(1, Type::Coin);
    Break(*chest);
    RunFor(1.1);
    EXPECT_FALSE(_room.GetBreakableChestDataRuntime(1)->isBreak);
    EXPECT_TRUE(chest->model->IsActive());
    EXPECT_EQ(PlayerSpeed(), 1);
}

TEST_F(GameTest, EveryCrateOfTheRoomsHoldsSomethingKnown) {
    const auto& contents = DatasSO::Instance()->breakableChestDatasSO->dictionaryBreakableChestDataSO;
    const WorldTextAssetsSO& layouts = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
    int crates = 0;
    for (const auto& room : layouts.indoorTextAssetDatas) {
        for (const Asset<TextAsset>& floor : room.indoorLayerTextAssets) {
            for (const BreakableChestDataConfig& crate : ReadIndoorLayout(*floor).breakableChestDatas) {
                EXPECT_TRUE(contents.contains(crate.dataID)) << floor.Id() << ": crate " << crate.id;
                ++crates;
            }
        }
    }
    // Without this the loops would also pass if no layout or crate were found.
    EXPECT_GT(crates, 0);
}

}  // namespace
}  // namespace vx
