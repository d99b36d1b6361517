/*
 * Checks the daily reward calendar from the saved count of claims to the cards, the payment and
 * the reported events. Some tests set up the tab or one card directly with chosen values, while
 * the claim test taps a card on the open journey screen and follows the result through the save
 * data, popup and notification dots. The last test parses small layouts and expects each bad
 * calendar to be refused. Day indexes start at zero, although the card names start at one.
 */
#include "base/Json.h"
#include "core/save/DailyHandler.h"
#include "core/save/SavedData.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "progression/JourneyTest.h"
#include "progression/daily/DailyRewardItemUI.h"
#include "progression/daily/DailyRewardTab.h"
#include "ui/home/BottomPanel.h"
#include "ui/rewards/CollectRewardPopup.h"

namespace vx {
namespace {

using DailyRewardTest = JourneyTest;

/// Each card as 'v' claimed, 'C' to claim or '.' waiting.
std::string Looks(const DailyRewardTab& tab) {
    std::string looks;
    for (const auto& card : tab.dailyRewardItemUIs) {
        const bool claimed = card->imageHaveClaimed->IsActive();
        const bool canClaim = card->imageCanClaim->IsActive();
        // The two marks exclude each other. A failure here does not stop the loop, and the card
        // would then read as claimed.
        EXPECT_FALSE(claimed && canClaim);
        looks += claimed ? 'v' : canClaim ? 'C' : '.';
    }
    return looks;
}

TEST_F(DailyRewardTest, TheCardsFollowTheDaysClaimedAndANewCycleStartsOnlyOnALaterDay) {
    Open(JourneyScreen::DAILY_TAB);
    DailyRewardTab& tab = Calendar();
    ASSERT_EQ(tab.CycleLengthOfWeek(), 7);
    // The last field is the count that Init leaves in the record, since Init may write to it as
    // well as draw from it.
    struct Case {
        std::int16_t count;
        bool claimedToday;
        std::string_view looks;
        std::int16_t countAfter;
    };
    // A count of 4 marks four cards, and the fifth can be claimed only if today's claim is still
    // open. A full week stays full on the day of its last claim; with the flag cleared, 7 goes
    // back to 0 and the first card opens.
    for (const Case& c : {Case{0, false, "C......", 0}, Case{4, true, "vvvv...", 4}, Case{4, false, "vvvvC..", 4},
                          Case{7, true, "vvvvvvv", 7}, Case{7, false, "C......", 0}}) {
        DailyRewardDataRuntime record{.reciveCount = c.count, .hasClaimedRewardToday = c.claimedToday};
        tab.Init(record);
        EXPECT_EQ(Looks(tab), c.looks) << c.count << c.claimedToday;
        EXPECT_EQ(record.reciveCount, c.countAfter);
        // Whatever the cycle, the cards show the one week of rewards.
        EXPECT_EQ(tab.dailyRewardItemUIs.back()->mDay, 6);
    }
}

TEST_F(DailyRewardTest, AClaimPaysOnceTellsBothServicesAndPutsOutTheDotAtOnce) {
    DailyRewardDataRuntime& record = DailyData().dailyRewardDataRuntime;
    // Three days claimed makes index 3 the next reward, which is the card named Day4 and the event
    // ending in 03.
    record.reciveCount = 3;
    DailyHandler::ResetDailyReward();
    JourneyScreen& screen = Open(JourneyScreen::DAILY_TAB);
    EXPECT_TRUE(screen.notifyDaily->IsActive());
    const DailyRewardDataConfig reward = Calendar().dailyRewardDataConfigs.at(3);
    // The payment is measured on the diamond count below, so another kind of reward would make
    // that check meaningless.
    ASSERT_EQ(reward.bagAssetRewardType, BagAssetType::Diamond);
    const int diamonds = UserData().Diamond();

    const Vec2 card = CenterOf("Day4");
    Tap(card);
    // Sent before any time runs, so the second tap meets a claim that has just been made. The
    // diamonds, the count and the events must all show a single claim.
    Tap(card);
    RunFor(1);
    EXPECT_EQ(UserData().Diamond(), diamonds + reward.ammountOrExpiredMinutes);
    EXPECT_EQ(record.reciveCount, 4);
    EXPECT_TRUE(record.hasClaimedRewardToday);
    EXPECT_FALSE(OtherData().notifyDaily);
    EXPECT_FALSE(screen.notifyDaily->IsActive());
    EXPECT_TRUE(Gui().collectionPopup->IsActive());
    EXPECT_EQ(Looks(Calendar()), "vvvv...");
    EXPECT_THAT(Events("af_ClaimDailyReward"),
                testing::ElementsAre("analytics af_ClaimDailyReward_03", "attribution af_ClaimDailyReward_03"));
    // The popup is dismissed before the journey screen is left, and only then is the dot on the
    // home panel read. The two other flags are printed on failure to show whether something else
    // kept it lit.
    Press("Continue");
    Press("Back");
    EXPECT_FALSE(Gui().bottomPanel->notifyJourney->IsActive())
        << OtherData().notifyAchievement << OtherData().notifyQuest;
}

TEST_F(DailyRewardTest, EquipmentIsLentForItsMinutesOrGivenForGoodAtZero) {
    Open(JourneyScreen::DAILY_TAB);
    DailyRewardItemUI& card = *Calendar().dailyRewardItemUIs.at(0);
    constexpr int BICYCLE = 1;
    constexpr int SCOOTER = 2;
    // Zero minutes means the piece is kept, although its text reads "0 Mins". For the lent one,
    // 1440 minutes are 24 * 60, exactly one day, hence "1 Days 0 Mins".
    for (const auto& [id, minutes, text] :
         {std::tuple{BICYCLE, 0, "0 Mins"}, std::tuple{SCOOTER, 1440, "1 Days 0 Mins"}}) {
        card.Init({.assetId = static_cast<std::int16_t>(id),
                   .bagAssetRewardType = BagAssetType::Equipment,
                   .ammountOrExpiredMinutes = minutes},
                  DailyRewardItemStatus::CanClaim, 12, {});
        EXPECT_EQ(card.textAmmountOrExpired->Text(), text);
        card.OnClick_ClaimItem();
        const auto piece = BagData().GetEquipment(id);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->haveExpired, minutes != 0);
        if (minutes != 0) {
            // Exact equality works because no game time runs between the claim and this check.
            EXPECT_EQ(piece->expiredDate, platform->GetClock().Now() + TimeSpan::FromDays(1));
        }
    }
    // Two claims, each reported to both services, make four events. The 12 is the day passed to
    // Init.
    EXPECT_THAT(Events("af_ClaimDailyReward_12"), testing::SizeIs(4));
}

// Fewer rewards than days leave a card without one, more show the wrong row once the week is done, an egg grants
// nothing, and a piece for good would read "0 Mins".
TEST_F(DailyRewardTest, TheBakeRefusesACalendarThatCouldNotPayEachDay) {
    // The layout below has two cards. One reward is too few for them and four are too many; the
    // other two lists have the right length but a kind of reward that is refused. The equipment
    // entry gives no minutes and so counts as a piece for good.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bagAssetRewardType": "Coin", "ammountOrExpiredMinutes": 5})", "a reward for each of its 2 cards"},
        {R"({"bagAssetRewardType": "Coin", "ammountOrExpiredMinutes": 5}, {"bagAssetRewardType": "Coin"},
            {"bagAssetRewardType": "Coin"}, {"bagAssetRewardType": "Coin"})",
         "a reward for each of its 2 cards"},
        {R"({"bagAssetRewardType": "Coin"}, {"bagAssetRewardType": "Egg", "assetId": 140})", "given as an Item"},
        {R"({"bagAssetRewardType": "Coin"}, {"bagAssetRewardType": "Equipment", "assetId": 1})", "never for good"},
    };
    for (const auto& [rewards, cause] : cases) {
        // Builds the smallest card that fills every reference: one Mark serves both images and one
        // Text all three labels. That leaves the rewards as the only reason for a refusal.
        const auto card = [](const char* name) {
            return fmt::format(
                R"({{"name": "{}", "DailyRewardItemUI": {{"imageHaveClaimed": "Mark", "imageCanClaim": "Mark",
                "imageReward": "Icon", "textDay": "Text", "textReward": "Text", "textAmmountOrExpired": "Text"}},
                "children": [{{"name": "Mark"}}, {{"name": "Icon", "Image": {{}}}}, {{"name": "Text", "Label": {{}}}}]}})",
                name);
        };
        const std::string json = fmt::format(
            R"({{"DailyRewardTab": {{"dailyRewardItemUIs": ["A", "B"], "dailyRewardDataConfigs": [{}]}},
                "children": [{}, {}]}})",
            rewards, card("A"), card("B"));
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << rewards;
    }
}

}  // namespace
}  // namespace vx
