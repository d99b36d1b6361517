/*
 * Pins down the numbers of growth, chance and reward. The plain tests work on species and rows
 * built in code or on static functions, and need no engine. The TablesTest cases run a whole game:
 * they replace a table file and then call RestartGame, since tables are read only at the start.
 * The last case reads the game's own tables and checks that they leave a new player able to go on.
 */
#include "core/GameTest.h"
#include "core/data/DataConfigManager.h"
#include "core/data/EnemyDataConfig.h"
#include "core/save/SavedData.h"
#include "core/services/PlayerPrefsManager.h"

namespace vx {
namespace {

// Each gate holds a level, a bonus in percent and a price, which is in coins for the first and in
// diamonds for the second.
MonsterDataConfig Sample() {
    MonsterDataConfig species{.evol1 = {10, 20, 500}, .evol2 = {25, 30, 50}};
    species.foods.assign(MonsterDataConfig::LEVEL_COUNT, 8);
    species.coins.assign(MonsterDataConfig::LEVEL_COUNT, 70);
    species.atks.assign(MonsterDataConfig::LEVEL_COUNT, 100);
    return species;
}

}  // namespace

// The bonuses are added and not multiplied: 100 becomes 120 at stage 1 and 150 at stage 2, where
// multiplying would give 156. After the second gate the next one is -1 and costs nothing.
TEST(FormulaTest, TheGatesDecideStageBonusAndPrice) {
    const MonsterDataConfig species = Sample();
    // Level, stage, attack, next gate, coins, diamonds.
    const int cases[][6] = {
        {9, 0, 100, 10, 500, 0}, {10, 1, 120, 25, 0, 50}, {24, 1, 120, 25, 0, 50}, {25, 2, 150, -1, 0, 0}};
    for (const auto& [level, stage, attack, gate, coins, diamonds] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(species.Stage(level), stage);
        EXPECT_EQ(species.Stat(level, StatKind::Attack), attack);
        EXPECT_EQ(species.EvoLevel(level), gate);
        EXPECT_EQ(species.NextEvoCost(level).coin, coins);
        EXPECT_EQ(species.NextEvoCost(level).diamond, diamonds);
    }
    EXPECT_EQ(species.Stage(-1), 0);
    // Level 9 is the last before the gate at 10, and 8 is its full progress. A progress of 9 is
    // refused, and so is level 10, whose next gate is 25.
    EXPECT_TRUE(species.CanEvo(9, 8));
    EXPECT_FALSE(species.CanEvo(9, 9));
    EXPECT_FALSE(species.CanEvo(10, 8));
}

TEST(FormulaTest, StatsRoundToEvenAndANegativeFoodCostMeansCoins) {
    MonsterDataConfig species = Sample();
    // Both values lie halfway, so they go to the even neighbour: 10.5 falls to 10 and 11.5 rises
    // to 12.
    species.atks[0] = 10.5f;
    species.atks[1] = 11.5f;
    species.foods.back() = -1;
    EXPECT_EQ(species.Stat(0, StatKind::Attack), 10);
    EXPECT_EQ(species.Stat(1, StatKind::Attack), 12);
    EXPECT_EQ(species.MaxProgress(298), 8);
    // A level past the end reads the last row, so 350 meets the food cost of -1 and gets the 70
    // coins instead. The last level is 299, which can't be upgraded.
    EXPECT_EQ(species.MaxProgress(350), 70);
    EXPECT_TRUE(species.CanUpgrade(298));
    EXPECT_FALSE(species.CanUpgrade(299));
}

TEST(FormulaTest, ChancesMoveInSteps) {
    // The steps start half a point early: 109.4 still gives 16.6 while 109.5 gives 20. An infinite
    // value stays on the top step.
    const float buckets[][2] = {{109.4f, 16.6f}, {109.5f, 20},     {129, 20},
                                {130, 25},       {149.5f, 33.33f}, {INFINITY, 33.33f}};
    for (const auto& [value, rate] : buckets) EXPECT_EQ(DataConfigManager::GetDodgeRate(value), rate) << value;
    // Shifts stop at both ends of the ladder and drop their fraction towards zero, so -0.5 moves
    // nothing and -1.5 moves one step. A rate between steps counts as the lower one: 17 is taken
    // as 16.6, and two steps up is 25.
    const float shifts[][3] = {{1, 20, 25}, {5, 20, 33.33f}, {-1, 16.6f, 16.6f},
                               {2, 17, 25}, {-0.5f, 25, 25}, {-1.5f, 25, 20}};
    for (const auto& [by, from, to] : shifts) EXPECT_EQ(DataConfigManager::GetCritAndDodgeLevel(by, from), to) << by;
}

TEST(FormulaTest, APointOutsideTheRewardTablePaysItsLastRow) {
    // Between two rows the lower one pays, so 150 gives 2. A point below the first row gets the
    // last one too.
    const std::vector<BattleRewardConfig> rows{{0, 1}, {100, 2}, {200, 3}};
    const int cases[][2] = {{0, 1}, {100, 2}, {150, 2}, {200, 3}, {999, 3}, {-5, 3}};
    for (const auto& [point, food] : cases) EXPECT_EQ(FindBattleReward(rows, point).food, food) << point;
}

TEST(FormulaTest, ACopiedOpponentAlwaysHasARoster) {
    const EnemyDataConfig fromNothing(nullptr);
    EXPECT_EQ(fromNothing.localModelScale, Vec3(1));
    EXPECT_THAT(fromNothing.monsters, testing::ElementsAre(EnemyDataConfig::Monster{0, 0}));
    // Copying the copy keeps the one placeholder and adds no second.
    EXPECT_EQ(EnemyDataConfig(&fromNothing).monsters.size(), 1);
}

class TablesTest : public GameTest {
protected:
    static DataConfigManager& Tables() { return *DataConfigManager::Instance(); }
};

TEST_F(TablesTest, RewardsFollowStarterAndWorldAndRoundUp) {
    PutData("tables/wild-rewards.bytes", R"([{"Point": 0, "Coin": 7, "Food": null}])");
    PutData("tables/trainer-rewards.bytes", R"([{"Point": 0, "Coin": 20}])");
    // The row is picked by the starter, here the third for water, and the column by the world
    // counted from 0.
    PutData("tables/reward-bonus.bytes", R"([{}, {}, {"Map1": 1, "Map2": 1.5, "Map3": 2}])");
    RestartGame();
    UserData().firstMonsterFollow = UserDataRuntime::WATER_STARTER;
    TransformData().currentWorldID = 1;
    // World 1 uses `Map2`, so 7 * 1.5 = 10.5 is paid as 11.
    EXPECT_EQ(Tables().GetBattleCoinReward(4, true), 11);
    EXPECT_EQ(Tables().GetBattleCoinReward(4, false), 30);
    // World 3 would need a fourth column. Without one the plain 7 is paid.
    TransformData().currentWorldID = 3;
    EXPECT_EQ(Tables().GetBattleCoinReward(4, true), 7);
}

TEST_F(TablesTest, ATextIsTheFirstRowsInThePlayersLanguage) {
    PutData("tables/dialog.bytes", R"([{"key": "K", "en": "one", "pt": "um", "zh": "yi"}, {"key": "K", "en": "two"}])");
    RestartGame();
    using enum SystemLanguage;
    // Chinese gets the English text although the row has a `zh` member, while French, which the
    // row lacks, stays empty and isn't filled from English.
    for (const auto& [language, text] :
         {std::pair(English, "one"), {Portuguese, "um"}, {Chinese, "one"}, {French, ""}}) {
        PlayerPrefsManager::SetLanguage(language);
        EXPECT_EQ(Tables().GetDialogText("K"), text);
    }
    EXPECT_EQ(Tables().GetDialogText("L"), "??????");
}

TEST_F(TablesTest, EachStarterCanAffordItsFirstEvolutionAndSurviveItsFirstBlow) {
    constexpr int APPLES = 5, ORB_FOOD = 40, ORB_COINS = 10;
    constexpr float SPECIAL_HIT_ON_A_WEAKNESS = 2 * 2 / 5.5f;
    for (const int id :
         {UserDataRuntime::GRASS_STARTER, UserDataRuntime::FIRE_STARTER, UserDataRuntime::WATER_STARTER}) {
        const MonsterDataConfig& starter = Tables().GetMonsterDataConfig(id);
        EXPECT_LE(starter.MaxProgress(0), APPLES);
        int food = 0;
        // Adds up the food for each level from 0 to the one before the first gate, which apples
        // and orbs must cover together.
        for (int level = 0; level < starter.EvoLevel1(); ++level) food += starter.MaxProgress(level);
        EXPECT_LE(food, APPLES + ORB_FOOD);
        EXPECT_LE(starter.NextEvoCost(0).coin, ORB_COINS);
        for (const MonsterDataConfig& foe : Tables().MonsterRawDatas()) {
            // The factor is about 0.73, so a foe with an attack of 50 asks for more than 36.4
            // health.
            EXPECT_GT(starter.hps[0], foe.atks[0] * SPECIAL_HIT_ON_A_WEAKNESS) << foe.names[0];
        }
    }
    EXPECT_FALSE(Tables().FindMonsterDataConfig(100));
}

}  // namespace vx
