/*
 * Checks the digging rules directly, without playing the scene: reward draws and table validation,
 * the mapping between field points, cells and site indices, the one-hour limit for ending a dig,
 * the camera's field of view and the layout of the instantiated field. Several tests list inputs
 * beside their expected results and loop over them, so a new case is one more row. Tests that need
 * invalid data spoil a copy or a fresh instance, which leaves the shared shipped table unchanged.
 */
#include "core/GameTest.h"
#include "core/data/DatasSO.h"
#include "engine/math/Random.h"
#include "minigames/digging/DiggingCameraController.h"
#include "minigames/digging/DiggingDataSO.h"
#include "minigames/digging/DiggingGameplayController.h"
#include "minigames/digging/DiggingRules.h"
#include "minigames/digging/DiggingSite.h"

namespace vx {
namespace {

using DiggingRulesTest = GameTest;

TEST_F(DiggingRulesTest, ARewardIsDrawnByItsWeightAndItsAmountFromItsSpread) {
    DiggingDataSO table;
    // The weights 1, 0 and 3 add up to 4, so reward 1 should take about a quarter of the 4000
    // draws, 1000, and reward 2 none.
    table.diggingRewards = {
        {.rewardID = 1, .ammount = 1, .chance = 1},
        {.rewardID = 2, .ammount = 1, .chance = 0},
        {.rewardID = 3, .bagAssetType = BagAssetType::Coin, .ammount = 100, .interval = 10, .chance = 3}};
    Random random(5);
    int counts[4] = {};
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 4000; ++i) {
        const DiggingReward& reward = table.GetRandomReward(random);
        ++counts[reward.rewardID];
        const int amount = reward.GetRewardAmmount(random);
        if (reward.rewardID == 1) {
            EXPECT_EQ(amount, 1) << "no spread";
        }
        if (reward.rewardID != 3) continue;
        lowest = std::min(lowest, amount);
        highest = std::max(highest, amount);
    }
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[1], 1000, 100);
    // An amount of 100 with an interval of 10 spans 90 to 109: the lower end is included, the
    // upper end of 110 is not.
    EXPECT_EQ(lowest, 90);
    EXPECT_EQ(highest, 109);
}

TEST_F(DiggingRulesTest, TheShippedTableCoversADayAndRefusesWhatADigCannotPay) {
    const DiggingDataSO& shipped = *DatasSO::Instance()->diggingDataSO;
    EXPECT_NO_THROW(shipped.Validate());
    struct Case {
        const char* what;
        void (*spoil)(DiggingDataSO&);
        const char* cause;
    };
    const Case cases[] = {
        {"fifteen settings", [](DiggingDataSO& t) { t.diggingSettings.pop_back(); }, "each of the 16 digs"},
        {"a day long", [](DiggingDataSO& t) { t.diggingSettings[3].duration = 24 * 60; }, "24 hours"},
        {"an egg", [](DiggingDataSO& t) { t.diggingRewards[0].bagAssetType = BagAssetType::Egg; },
         "give eggs as items"},
        {"no chance",
         [](DiggingDataSO& t) {
             for (DiggingReward& r : t.diggingRewards) r.chance = 0;
         },
         "with a chance"},
        {"a spread down to 0", [](DiggingDataSO& t) { t.diggingRewards[0].interval = t.diggingRewards[0].ammount; },
         "interval must be below the amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of the shipped lists, so only its own change can make
        // Validate fail.
        DiggingDataSO spoiled;
        spoiled.diggingSettings = shipped.diggingSettings;
        spoiled.diggingRewards = shipped.diggingRewards;
        c.spoil(spoiled);
        EXPECT_THAT([&] { spoiled.Validate(); }, FailsWith(c.cause));
    }
}

// Cells are one unit wide and the field spans -2 to 2, with columns growing along x and rows
// growing as z falls. Height is ignored. The point at x 0.5, z 9 lies in column 2 and is held to
// row 0.
TEST_F(DiggingRulesTest, APointOfTheFieldFallsInItsCellAndBeyondTheFieldInTheNearestEdgeCell) {
    struct Case {
        Vec3 point;
        Vec2i cell;
    };
    const Case cases[] = {{{-1.5f, 0, 1.5f}, {0, 0}},   {{1.5f, 0, -1.5f}, {3, 3}}, {{0, 0, 0}, {2, 1}},
                          {{-0.01f, 5, 0.01f}, {1, 1}}, {{-2, 0, 2}, {0, 0}},       {{2, 0, -2}, {3, 3}},
                          {{-7, 0, 0.5f}, {0, 1}},      {{0.5f, 0, 9}, {2, 0}},     {{3, 0, -3}, {3, 3}},
                          {{1.99f, 0, 1.01f}, {3, 0}}};
    for (const Case& c : cases) EXPECT_EQ(DiggingRules::CellAt(c.point), c.cell) << c.point.x << " " << c.point.z;
    for (int i = 0; i < DiggingDataSO::SITE_COUNT; ++i) {
        const Vec2i cell = DiggingRules::CellAt(DiggingRules::SiteCenter(i));
        EXPECT_EQ(DiggingRules::SiteIndex(cell.x, cell.y), i);
    }
}

TEST_F(DiggingRulesTest, AnHourLeftCanBeFinishedAndALongerDigIsHalved) {
    const DateTime now(2026, 3, 10, 10, 0, 0);
    struct Case {
        double minutesLeft;
        bool finishes;
        double halved;
    };
    // The limit is inclusive: 60 minutes finishes, 61 does not. Halving is checked for each row
    // regardless, so 61 gives 30.5.
    const Case cases[] = {{60, true, 30}, {61, false, 30.5}, {0.5, true, 0.25}, {0, true, 0}, {720, false, 360}};
    for (const Case& c : cases) {
        const DateTime done = now.AddMinutes(c.minutesLeft);
        EXPECT_EQ(DiggingRules::IsLessThanHourToComplete(now, done), c.finishes) << c.minutesLeft;
        EXPECT_NEAR((DiggingRules::HalvedDoneTime(now, done) - now).TotalMinutes(), c.halved, 1e-6) << c.minutesLeft;
    }
}

TEST_F(DiggingRulesTest, TheFieldOfViewNarrowsOnScreensBroaderThanTheReference) {
    // The expected 45 equals 60 * 0.5625 / 0.75. At 0.5625 and below, the angle stays at 60.
    EXPECT_FLOAT_EQ(DiggingCameraController::FieldOfView(0.75f), 45);
    EXPECT_FLOAT_EQ(DiggingCameraController::FieldOfView(9 / 19.5f), 60);
    EXPECT_FLOAT_EQ(DiggingCameraController::FieldOfView(0.5625f), 60);
}

TEST_F(DiggingRulesTest, TheFieldRefusesASiteMissingOrOutOfItsCell) {
    DiggingGameplayController& field =
        *Template<>("scenes/digging-scene").Instantiate().GetInChildren<DiggingGameplayController>();
    EXPECT_NO_THROW(field.Validate());
    field.diggingSites[1]->GetObject().SetLocalPosition(DiggingRules::SiteCenter(2));
    EXPECT_THAT([&] { field.Validate(); }, FailsWith("site 1 must stand"));
    // Site 1 is still misplaced here, so the missing site has to be reported ahead of the wrong
    // position.
    field.diggingSites.pop_back();
    EXPECT_THAT([&] { field.Validate(); }, FailsWith("the 16 sites"));
}

}  // namespace
}  // namespace vx
