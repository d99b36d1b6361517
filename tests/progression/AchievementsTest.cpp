/*
 * Follows achievements from the event that counts, through the sorted list on the journey screen,
 * to the claim that pays. Two numbers in the saved record drive it all: completion, the running
 * count, and reciveReward, the number of tiers claimed so far. Tests write to that record directly
 * to set a starting point, and do so before they open the screen, so that the rows are built from
 * it.
 */
#include "core/save/SavedData.h"
#include "core/services/VazuzeUtils.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Slider.h"
#include "engine/text/Label.h"
#include "progression/JourneyTest.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/achievements/AchievementQuestContainer.h"
#include "progression/achievements/AchievementQuestUI.h"
#include "progression/achievements/AchievementQuestUIData.h"
#include "progression/achievements/AchievementTab.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {
namespace {

using AchievementsTest = JourneyTest;

// Returns the live record and not a copy: a write through the pointer changes the saved data that
// the handler and the rows work on.
std::shared_ptr<AchievementDataRuntime> Progress(int id) {
    return AchievementListData().GetAchievementCompleteDataRuntime(id);
}

/// The cell that shows the achievement, once the list has been scrolled to it.
AchievementQuestContainer& CellOf(int id) {
    AchievementTab& tab = JourneyTest::Achievements();
    const auto& rows = tab.Rows();
    // The id is matched against each row's index, which stays with the achievement. Its place in
    // the list is a different number, since the rows are sorted by state.
    const auto place = std::ranges::find(rows, id, &AchievementQuestUIData::index) - rows.begin();
    Expect(place < std::ssize(rows), "no row shows achievement {}", id);
    // Position 1 is the top of the list and 0 the bottom. Of 11 rows, the one at place 5 needs 1 -
    // 5 / 10 = 0.5.
    tab.recyclableScrollRect->SetVerticalPosition(1 - static_cast<float>(place) / static_cast<float>(rows.size() - 1));
    // Only rows in view have a cell, so the scroll above has to come first. Cells are recycled, so
    // take what is needed from one before asking for another row.
    Object* cell = tab.recyclableScrollRect->CellOf(static_cast<int>(place));
    Expect(cell != nullptr, "achievement {} is out of view", id);
    return *cell->Require<AchievementQuestUI>().container;
}

TEST_F(AchievementsTest, ALevelCountsOnlyForTheTierThatNamesItButAClaimableOneIsAnnouncedAnyway) {
    const int id = FirstOf(AchievementType::UpgradeMonster);
    const int level = Config(id).questConfigs.at(0).conditionValue;
    int heard = 0;
    AchievementHandler::OnNotifyAchievementChanged().Add([&] { ++heard; });

    // One level below the one the tier names: it neither counts nor notifies.
    AchievementHandler::OnPerformAchievementQuest(AchievementType::UpgradeMonster, 1, level - 1);
    EXPECT_EQ(Progress(id)->completion, 0);
    EXPECT_FALSE(OtherData().notifyAchievement);
    EXPECT_EQ(heard, 0);

    // One short of the goal, so that the next event that counts makes the tier claimable.
    Progress(id)->completion = Config(id).questConfigs[0].completeValue - 1;
    AchievementHandler::OnPerformAchievementQuest(AchievementType::UpgradeMonster, 1, level);
    EXPECT_TRUE(OtherData().notifyAchievement);
    const int claimable = Progress(id)->completion;
    const int heardThen = heard;
    // This level is not the tier's, so the count stays. The listeners are called all the same,
    // because a claimable tier is waiting.
    AchievementHandler::OnPerformAchievementQuest(AchievementType::UpgradeMonster, 1, level + 1);
    EXPECT_EQ(Progress(id)->completion, claimable);
    // Only a rise is checked, so the handler is free to notify more than once per event.
    EXPECT_GT(heard, heardThen);
}

TEST_F(AchievementsTest, AnAchievementWithEveryTierClaimedCountsOnButLightsNothing) {
    const int id = FirstOf(AchievementType::SpendCoin);
    // As many claims as there are tiers, so none is left to become claimable.
    Progress(id)->reciveReward = static_cast<int>(Config(id).questConfigs.size());
    // A negative amount counts as spending, and by its size: -50 adds 50 to the count.
    UserData().AddCoin(-50, "test");
    EXPECT_EQ(Progress(id)->completion, 50);
    EXPECT_FALSE(OtherData().notifyAchievement);

    // Ten rare boxes count ten, ten common ones one.
    Gui().ShowOpenBoxScreen(1, false, false, 10);
    EXPECT_EQ(Progress(FirstOf(AchievementType::OpenBoxRare))->completion, 10);
}

TEST_F(AchievementsTest, ClaimableRowsMoveForwardAndFinishedOnesBackByTheSwapsGiven) {
    // A single tier with a goal of 5: a count of 4 is in progress, 5 is claimable, and 5 with one
    // claim is finished.
    const AchievementDataConfig config{.questConfigs = {{.completeValue = 5}}};
    // C is claimable, P in progress and F finished; the digit is the row's place before sorting.
    // The order is not a plain sort by state: in the first case P0 stays ahead of C4, and in the
    // second the finished rows end up reversed. A stable sort in place of the swaps would fail
    // here.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"PCFPC", "C1 P0 C4 P3 F2"}, {"FFCPC", "C2 C4 P3 F1 F0"}, {"CFPFC", "C0 C4 P2 F3 F1"}};
    for (const auto& [states, expected] : cases) {
        std::vector<std::shared_ptr<AchievementQuestUIData>> rows;
        for (const char state : states) {
            auto progress = std::make_shared<AchievementDataRuntime>();
            progress->completion = state == 'P' ? 4 : 5;
            progress->reciveReward = state == 'F' ? 1 : 0;
            rows.push_back(std::make_shared<AchievementQuestUIData>(static_cast<int>(rows.size()), config, progress));
        }
        SortAchievementRows(rows);
        std::string order;
        for (const auto& row : rows) {
            // The letter is worked out from the row's own answers and not copied from the input,
            // so the two methods are checked along the way.
            const char state = row->CanReciveReward() ? 'C' : row->HaveClaimAllRewardQuest() ? 'F' : 'P';
            order += (order.empty() ? "" : " ") + std::string(1, state) + std::to_string(row->index);
        }
        EXPECT_EQ(order, expected) << states;
    }
}

TEST_F(AchievementsTest, ARowShowsItsGoalProgressAndTheOneButtonThatSuitsIt) {
    const int id = FirstOf(AchievementType::CollectCoin);
    const AchievementQuestDataConfig& first = Config(id).questConfigs.at(0);
    // A fifth beyond the goal: for a goal of 100 the count is 120. The text then reads 120/100,
    // while the bar stops at 1.
    Progress(id)->completion = first.completeValue + first.completeValue / 5;
    Open(JourneyScreen::ACHIEVEMENT_TAB);
    AchievementQuestContainer& row = CellOf(id);
    EXPECT_EQ(row.textCompletion->Text(), fmt::format("{}/{}", Progress(id)->completion, first.completeValue));
    EXPECT_FLOAT_EQ(row.completeAmmount->Value(), 1);
    EXPECT_THAT(row.textDescription->Text(), testing::HasSubstr(std::to_string(first.completeValue)));
    EXPECT_TRUE(row.buttonClaimReward->IsActive());
    EXPECT_FALSE(row.buttonClaimed->IsActive() || row.buttonCannotClaimed->IsActive());

    // Called directly and not by a tap, as this row is claimable; the handler shows its message
    // without regard to that.
    row.OnButtonClick_NotComplete();
    EXPECT_EQ(Gui().textNotify->Text(), "You have to complete this achievement for reward!");
}

TEST_F(AchievementsTest, AClaimPaysOnceMovesTheRowAndClearsTheDotWhenNothingElseWaits) {
    const int id = FirstOf(AchievementType::CollectCoin);
    const AchievementQuestDataConfig& first = Config(id).questConfigs.at(0);
    // The claim is measured below by the food gained, so the test makes sense only if the first
    // tier pays food.
    ASSERT_EQ(first.rewardType, BagAssetType::Food);
    // Coins that come in are what this achievement counts, so the exact goal makes its first tier
    // claimable.
    UserData().AddCoin(first.completeValue, "test");
    ASSERT_TRUE(OtherData().notifyAchievement);
    JourneyScreen& screen = Open(JourneyScreen::ACHIEVEMENT_TAB);
    EXPECT_TRUE(screen.notifyAchievememt->IsActive());
    // A claimable row comes first, which puts its button within reach of the taps without
    // scrolling.
    ASSERT_EQ(Achievements().Rows().front()->index, id);

    const int food = UserData().Food();
    // The point is taken once, before the claim moves the row. The second tap falls on the same
    // spot and must not pay again.
    const Vec2 claim = CenterOf("Claim");
    Tap(claim);
    Tap(claim);
    RunFor(1);
    EXPECT_EQ(UserData().Food(), food + first.rewardAmmountOrExpired);
    EXPECT_EQ(Progress(id)->reciveReward, 1);
    EXPECT_TRUE(Gui().collectionPopup->IsActive());
    // The saved flag and the dot on the screen both have to go out, as this was the only tier
    // waiting.
    EXPECT_FALSE(OtherData().notifyAchievement);
    EXPECT_FALSE(screen.notifyAchievememt->IsActive());
    // The claim has sorted the rows anew, so the cell is looked up again.
    const AchievementQuestContainer& row = CellOf(id);
    EXPECT_TRUE(row.buttonCannotClaimed->IsActive());
    // A claim does not reset the count: the same number is now measured against the goal of the
    // second tier.
    EXPECT_EQ(row.textCompletion->Text(),
              fmt::format("{}/{}", first.completeValue, Config(id).questConfigs.at(1).completeValue));
}

TEST_F(AchievementsTest, AFinishedRowOffersOnlyItsClaimedButtonAndATimedPieceShowsHowLongItLasts) {
    const int spend = FirstOf(AchievementType::SpendCoin);
    const auto& tiers = Config(spend).questConfigs;
    const auto timed = std::ranges::find(tiers, BagAssetType::Equipment, &AchievementQuestDataConfig::rewardType);
    ASSERT_NE(timed, tiers.end());
    // The number of claimed tiers is also the index of the next one. If the timed piece is at
    // index 3, three claims make it the tier on show.
    Progress(spend)->reciveReward = static_cast<int>(timed - tiers.begin());
    const int done = FirstOf(AchievementType::CollectDiamond);
    Progress(done)->reciveReward = static_cast<int>(Config(done).questConfigs.size());
    Open(JourneyScreen::ACHIEVEMENT_TAB);

    // For a timed piece the amount is a duration in minutes, so it is shown as time left and not
    // as a number of items.
    EXPECT_EQ(CellOf(spend).textAmmount->Text(),
              VazuzeUtils::GetTimeLeft(TimeSpan::FromMinutes(timed->rewardAmmountOrExpired)));
    const AchievementQuestContainer& finished = CellOf(done);
    EXPECT_TRUE(finished.buttonClaimed->IsActive());
    EXPECT_FALSE(finished.buttonClaimReward->IsActive() || finished.buttonCannotClaimed->IsActive());
    // The only finished achievement here, so it sinks to the very end of the list.
    EXPECT_EQ(Achievements().Rows().back()->index, done);
}

// The shipped table has neither, but a tier may still be written so: an egg grants nothing and shows no popup yet
// counts as claimed, and a piece for good shows no time.
TEST_F(AchievementsTest, AnEggTierPaysNothingAndAPermanentPieceShowsNoTime) {
    constexpr int BICYCLE = 1;
    const AchievementDataConfig config{
        .description = {"Trophy_Des_Level"},
        .questConfigs = {
            {.rewardID = 140, .rewardType = BagAssetType::Egg, .rewardAmmountOrExpired = 1, .completeValue = 1},
            {.rewardID = BICYCLE, .rewardType = BagAssetType::Equipment, .completeValue = 2}}};
    auto progress = std::make_shared<AchievementDataRuntime>();
    // A count of 2 meets both goals, 1 and 2, so the two claims can follow each other with no
    // further progress.
    progress->completion = 2;
    // A row of its own, away from the list, which would fill its cells anew after each claim.
    AchievementQuestContainer& row =
        Template<>("ui/journey/achievement_row").Instantiate(&Gui().GetObject()).Require<AchievementQuestContainer>();
    row.Init(std::make_shared<AchievementQuestUIData>(0, config, progress));
    EXPECT_EQ(row.textDescription->Text(), "Raise a creature to level -1");

    row.OnButtonClick_ClaimReward();
    EXPECT_EQ(progress->reciveReward, 1);
    // The tier was counted as claimed above, yet nothing entered the bag.
    EXPECT_EQ(BagData().GetItem(140), nullptr);
    EXPECT_FALSE(Gui().collectionPopup->IsActive());
    // The row already shows the second tier, which gives no duration, so the amount is hidden.
    EXPECT_FALSE(row.textAmmount->IsActive());

    row.OnButtonClick_ClaimReward();
    EXPECT_EQ(progress->reciveReward, 2);
    // Stops the test here if the piece is missing, since the next check dereferences it.
    ASSERT_NE(BagData().GetEquipment(BICYCLE), nullptr);
    EXPECT_FALSE(BagData().GetEquipment(BICYCLE)->haveExpired);
    EXPECT_TRUE(row.buttonClaimed->IsActive());
    // No tier is left, so a further claim must leave the count at 2 and not run past the end of
    // the tiers.
    row.OnButtonClick_ClaimReward();
    EXPECT_EQ(progress->reciveReward, 2);
}

}  // namespace
}  // namespace vx
