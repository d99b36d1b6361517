/*
 * Exercises the player's data in a running game: currencies, creatures, equipment, items, badges
 * and main quests. The tests change it through UserData(), BagData() and QuestData() and then look
 * for side effects elsewhere, such as achievement progress, the notify flags in OtherData() and
 * the event text of GetResourceEventStr(). Creature tests depend on the difference between the id
 * of a kind and the unique id of one owned creature.
 */
#include <set>

#include "core/GameTest.h"
#include "core/data/DataConfigManager.h"

namespace vx {
namespace {

using testing::ElementsAre;
using UserDataRuntimeTest = GameTest;

/// The progress of the first achievement of that type.
int Completion(AchievementType type) {
    const auto& table = DataConfigManager::Instance()->AchievementDataConfigs();
    // The position in the table serves as the achievement's id. A type that the table lacks would
    // give the table's size, which is no valid id.
    const auto id = std::ranges::find(table, type, &AchievementDataConfig::type) - table.begin();
    return AchievementListData().GetAchievementCompleteDataRuntime(static_cast<int>(id))->completion;
}

TEST_F(UserDataRuntimeTest, CurrenciesAreBookedReportedAndHaveNoFloor) {
    std::vector<std::pair<int, int>> heard;
    // The balance is read inside the callback, which shows that it is updated before listeners
    // hear of it. The amounts 10, 0 and -30 give balances of 10, 10 and -20, so a zero amount is
    // announced too.
    DataEvents().coinChangedCallback.Add([&](int amount) { heard.emplace_back(amount, UserData().Coin()); });
    for (const int amount : {10, 0, -30}) UserData().AddCoin(amount, "test");
    UserData().AddFood(4, "test");
    UserData().AddDiamond(-2, "test");

    EXPECT_THAT(heard, ElementsAre(std::pair(10, 10), std::pair(0, 10), std::pair(-30, -20)));
    // The text lists food, coins and diamonds, each as gained_spent with the spent part negative.
    // The achievement for spending counts the same 30 coins as a positive number.
    EXPECT_EQ(UserData().GetResourceEventStr(), "4_0,10_-30,0_-2");
    EXPECT_EQ(Completion(AchievementType::CollectCoin), 10);
    EXPECT_EQ(Completion(AchievementType::SpendCoin), 30);
    EXPECT_EQ(Completion(AchievementType::CollectFood), 4);
}

TEST_F(UserDataRuntimeTest, ABalanceOrTallyAtTheEndOfItsRangeStaysThere) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    UserData().AddCoin(MOST, "test");
    // Balance and tally both stop at the limit; plain int addition would overflow here, which is
    // undefined in C++.
    UserData().AddCoin(100, "test");
    EXPECT_EQ(UserData().Coin(), MOST);
    UserData().AddDiamond(LEAST, "test");
    UserData().AddDiamond(-1, "test");
    EXPECT_EQ(UserData().Diamond(), LEAST);
    EXPECT_EQ(UserData().GetResourceEventStr(), fmt::format("0_0,{}_0,0_{}", MOST, LEAST));
}

TEST_F(UserDataRuntimeTest, NewCreaturesAreSortedInOrSwappedToTheFront) {
    UserDataRuntime& user = UserData();
    // An unknown kind yields null and leaves no trace in the collection count, which ends at 4
    // below.
    EXPECT_EQ(user.AddMonster(999, 0, true), nullptr);
    const auto first = user.AddMonster(0, 3, true);
    user.AddMonster(2, 5, true);
    user.AddMonster(10, 3, true);
    // With true as last argument the list is ordered by falling level; 0 and 10 share level 3 and
    // stay in the order they were added.
    EXPECT_EQ(user.GetAllMonsterStr(), "2_5,0_3,10_3");
    // With false the newcomer changes places with the front entry: 2_5 moves to the end and the
    // middle keeps its order.
    user.AddMonster(16, 1, false);
    EXPECT_EQ(user.GetAllMonsterStr(), "16_1,0_3,10_3,2_5");
    EXPECT_EQ(user.GetUnlockedMonter(20), first);
    EXPECT_EQ(Completion(AchievementType::CollectMonster), 4);

    // Unique id 20 belongs to the creature added first, of kind 0. Once it is removed the list is
    // ordered by level again, and the follower can't stay at 20, so it passes to 21.
    user.currentMonsterFollow = 20;
    user.RemoveMonster(20);
    user.CheckMonsterFollow();
    EXPECT_EQ(user.GetAllMonsterStr(), "2_5,10_3,16_1");
    EXPECT_EQ(user.currentMonsterFollow, 21);
    EXPECT_THAT([&] { user.UpgradeMonster(20, 1); }, FailsWith("unique id 20"));
}

TEST_F(UserDataRuntimeTest, FeedingStopsAtTheGateUntilTheCreatureEvolves) {
    UserDataRuntime& user = UserData();
    user.firstMonsterFollow = 2;
    const auto monster = user.AddMonster(2, 0, true);
    EXPECT_TRUE(OtherData().notifyMonsterDex);
    OtherData().notifyMonsterDex = false;
    const int gate = monster->EvoLevel();
    // This call comes before the gate and must do nothing, which is why the total of evolutions is
    // still 1 at the end.
    user.UpEvoLevel(monster->uniqueID);
    int levelUps = 0;
    // Each meal is exactly what the current level lacks. With a gate of 10 there would be 12 meals
    // but only 9 level-ups: the creature waits at level 9, and evolving takes it to 10.
    for (int meal = 0; meal < gate + 2; ++meal) {
        user.UpgradeMonster(monster->uniqueID, monster->MaxProgress() - monster->progress, [&] { ++levelUps; });
    }
    EXPECT_EQ(levelUps, gate - 1);
    EXPECT_TRUE(monster->CanEvo() && user.HasDefaultMonsterToEvol());

    // One coin short of the price, a full progress bar is not enough.
    user.AddCoin(DataConfigManager::Instance()->GetEvoCost(2, monster->level).coin - 1, "test");
    EXPECT_FALSE(user.CheckMonsterProgress(*monster));
    user.AddCoin(1, "test");
    EXPECT_FALSE(OtherData().notifyUpgrade);
    // Adding coins doesn't raise the flag even when the price is reached. Adding food runs the
    // check, and an amount of 0 does so without changing the balance.
    user.AddFood(0, "test");
    EXPECT_TRUE(OtherData().notifyUpgrade);

    user.UpEvoLevel(monster->uniqueID);
    EXPECT_EQ(std::tuple(monster->level, monster->progress, user.GetTotalMonsterEvo()), std::tuple(gate, 0, 1));
    EXPECT_THAT(user.bag.GetMonsterDexData(2)->levels, ElementsAre(0, 1));
    EXPECT_FALSE(OtherData().notifyMonsterDex);
    // After evolving, the flag depends on food again: one unit less than MaxProgress() leaves it
    // down, the last unit raises it.
    user.AddFood(monster->MaxProgress() - 1, "test");
    EXPECT_FALSE(OtherData().notifyUpgrade);
    user.AddFood(1, "test");
    EXPECT_TRUE(OtherData().notifyUpgrade);
}

TEST_F(UserDataRuntimeTest, TheFoodPackSuitsTheStrongestCreature) {
    const auto monster = UserData().AddMonster(2, 0, true);
    // Levels 18 and 19 lie on both sides of a boundary. From level 300 on the expected -1 stands
    // for no pack.
    const std::pair<int, std::set<int>> cases[] = {{18, {0}}, {19, {0, 1}}, {59, {1, 2, 3}}, {299, {5}}, {300, {-1}}};
    for (const auto& [level, expected] : cases) {
        monster->level = level;
        std::set<int> picked;
        // Repeated calls can choose different packs for one level. Comparing the whole set catches
        // a pack that shouldn't appear as well as one that never does.
        for (int day = 0; day < 50; ++day) {
            UserData().UpdateDailyFoodID();
            picked.insert(UserData().currentFoodPackID);
        }
        EXPECT_EQ(picked, expected) << level;
    }
}

TEST_F(UserDataRuntimeTest, EquipmentGoesIntoTheSlotOfItsKind) {
    UserDataRuntime& user = UserData();
    // Id 0 ends up as the rod and 6 as the skin, while the unknown 999 fills no slot. An empty
    // slot reads -1.
    for (const int id : {0, 2, 6, 999}) user.UpdateEquipmentSlot(id);
    user.RemoveEquipmentSlot(1);
    EXPECT_EQ(std::tuple(user.currentHatID, user.currentSkinID, user.currentRodID, user.currentVehicleID),
              std::tuple(-1, 6, 0, -1));
}

TEST_F(UserDataRuntimeTest, ItemsLeaveAtZeroAndBadgesCountOnce) {
    UserBagDataRuntime& bag = BagData();
    // Taking from an item that isn't there creates no entry. Item 71 would fall to -5 and is
    // removed instead of being stored below zero, so only 72 remains.
    bag.AddItem(70, -1);
    bag.AddItem(71, 2);
    bag.AddItem(71, -7);
    bag.AddItem(72, 2);
    bag.AddItem(72, 3);
    EXPECT_EQ(bag.itemDatas.Count(), 1);
    EXPECT_EQ(bag.CountOf(72), 5);

    // The second badge 1 is neither stored nor counted, and the list keeps the order of arrival.
    for (const int id : {1, 0, 1}) bag.AddBadges(id);
    EXPECT_THAT(bag.badges, ElementsAre(1, 0));
    EXPECT_EQ(Completion(AchievementType::CompleteMap), 2);
}

TEST_F(UserDataRuntimeTest, TimedGrantsAddUpAndAPermanentOneWinsInEitherOrder) {
    UserBagDataRuntime& bag = BagData();
    const TimeSpan hour = TimeSpan::FromHours(1);
    bag.AddEquipment(1, true, hour);
    bag.AddEquipment(1, true, hour);
    bag.AddEquipment(2, true, hour);
    bag.AddEquipment(2);
    bag.AddEquipment(3);
    bag.AddEquipment(3, true, hour);
    // Two grants of an hour end two hours from now. IsOwnEquipment is true only for the permanent
    // pieces, so a running timed grant doesn't count as owned.
    EXPECT_EQ(bag.GetEquipment(1)->expiredDate, platform->GetClock().Now() + hour + hour);
    EXPECT_THAT(bag.TimedEquipment(), ElementsAre(bag.GetEquipment(1)));
    EXPECT_TRUE(!bag.IsOwnEquipment(1) && bag.IsOwnEquipment(2) && bag.IsOwnEquipment(3));
}

TEST_F(UserDataRuntimeTest, TheStoryResumesAfterARestartAndEnds) {
    constexpr int QUESTS = 2;
    const auto first = QuestData().GetCurrentMainQuest(QUESTS);
    first->questStep = {.questStepProgress = 3, .questStepDigits = {true}};
    // The argument is the number of steps in the quest: the first of two returns false, the second
    // true. Moving to the next step also clears the progress and digits set above.
    EXPECT_FALSE(QuestData().CompleteCurrentMainQuestStep(2));
    EXPECT_TRUE(first->questStep.questStepProgress == 0 && first->questStep.questStepDigits.empty());
    EXPECT_TRUE(QuestData().CompleteCurrentMainQuestStep(2));
    EXPECT_TRUE(QuestData().CompleteCurrentMainQuest(QUESTS));
    EXPECT_TRUE(first->isCompleted);
    // Leaves the second quest halfway, at step 1, so that the restart has something to resume.
    QuestData().CompleteCurrentMainQuestStep(2);

    Saves().SaveDataRuntime();
    RestartGame();
    EXPECT_EQ(QuestData().GetCurrentMainQuest(QUESTS)->questStep.questStepID, 1);
    // False means that no quest follows. The quest is completed although only one of its two steps
    // was done, so this call doesn't wait for the steps.
    EXPECT_FALSE(QuestData().CompleteCurrentMainQuest(QUESTS));
    EXPECT_EQ(QuestData().GetCurrentMainQuest(QUESTS), nullptr);
    EXPECT_EQ(QuestData().listMainQuestDataCompleteRuntime.Count(), QUESTS);
}

}  // namespace
}  // namespace vx
