/*
 * Checks the rock-paper-scissors game from the bet to the payout. A confirmed bet takes the stake
 * and starts a match; in each round the player picks a card, the computer's answer is chosen to
 * fit an outcome already settled by rule, and the match ends once one side has the majority. The
 * rule depends on the saved record: the first match of the day is won, a streak of three brings a
 * set pattern, and otherwise chance decides. Other tests cover closing early, too small a balance
 * and the betting list.
 */
#include "core/data/DatasSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "minigames/rps/RPSBattlePanel.h"
#include "minigames/rps/RPSBettingPanel.h"
#include "minigames/rps/RPSBettingPopup.h"
#include "minigames/rps/RPSLosePopup.h"
#include "minigames/rps/RPSScreen.h"
#include "minigames/rps/RPSWinPopup.h"
#include "ui/GameplayTest.h"

namespace vx {
namespace {

class RPSTest : public GameplayTest {
protected:
    RPSScreen& Open() {
        // The screen works on the saved record itself, so the tests can set it up before opening
        // and read the results from it afterwards.
        Gui().ShowRPSScreen([] {
            GuiManager::Instance()->rpsScreen->Init(DatasSO::Instance()->rpsDataSO, MinigameData().rpsDataRuntime);
        });
        RunFor(1);
        return *Gui().rpsScreen;
    }

    static RPSBattlePanel& Battle() { return *GuiManager::Instance()->rpsScreen->rpsBattlePanel; }

    /// Confirms the bet as the player would.
    void Bet(RPSCurrencyBettingType currency, int stake, RPSMatchType length) {
        // Opening sets the screen up again, so a bet can follow an earlier match. Whether the
        // stake is taken is decided by the click on start.
        RPSScreen& screen = Open();
        screen.ShowBettingPanel({currency, stake, length});
        RunFor(1);
        screen.rpsBettingPopup->OnClick_Start();
    }

    /// Waits for the pick, takes the first card and plays the round out: the rounds decided, as "W" and "L".
    std::string PlayMatch() {
        std::string rounds;
        // Both loops are bounded, at 10 rounds and at 200 waits of 0.1 seconds, so a match that
        // hangs gives a short string and a failed comparison instead of a test that never ends.
        for (int round = 0; round < 10 && Battle().GetObject().IsActive(); ++round) {
            for (int wait = 0; wait < 200 && Battle().RpsBattleState != RPSBattlePanel::RPSBattleState::Select;
                 ++wait) {
                RunFor(0.1);
            }
            if (Battle().RpsBattleState != RPSBattlePanel::RPSBattleState::Select) break;
            // The round's number picks the card and wraps round at the size of the hand, so the
            // index stays in range.
            RPSElementCard& pick = *Battle().PlayerCards().at(round % Battle().PlayerCards().size());
            Battle().OnClickSelectElemtalCard(pick);
            // The computer's card is known as soon as the player has clicked. A positive result
            // means that the player's card wins.
            const int outcome = Compare(pick.CurrentRPSElement, Battle().EnemySelectedCard()->CurrentRPSElement);
            EXPECT_NE(outcome, 0) << "no round is drawn";
            rounds += outcome > 0 ? "W" : "L";
            RunFor(10);
        }
        return rounds;
    }
};

TEST_F(RPSTest, TheRuleDecidesTheRoundAndTheComputersCardFollowsIt) {
    RPSAreaDataRuntime& record = MinigameData().rpsDataRuntime;
    Open();
    struct Case {
        bool firstTimeInDay;
        int winCount;
        int currentMatch;
        bool loses;
    };
    // The day's first match makes the computer lose whatever the streak or round. From three wins
    // on it loses only the odd rounds, counted from 0, which gives the player L, W, L, W.
    for (const Case& c : {Case{true, 5, 0, true}, Case{true, 0, 2, true}, Case{false, 3, 0, false},
                          Case{false, 3, 1, true}, Case{false, 4, 2, false}, Case{false, 7, 3, true}}) {
        record.firstTimeInDay = c.firstTimeInDay;
        record.winCount = c.winCount;
        Battle().InitMatch(5, record);
        // Set after InitMatch, which starts the match at its first round.
        Battle().currentMatch = c.currentMatch;
        EXPECT_EQ(Battle().CheckAILoseCondition(), c.loses) << c.winCount << " " << c.currentMatch;
    }
    // Below the streak it is a coin toss.
    record.firstTimeInDay = false;
    record.winCount = 2;
    int losses = 0;
    for (int i = 0; i < 200; ++i) losses += Battle().CheckAILoseCondition();
    // 200 fair tosses average 100 with a deviation of about 7, so bounds 40 away on either side
    // hardly ever fail by chance.
    EXPECT_GT(losses, 60);
    EXPECT_LT(losses, 140);
}

TEST_F(RPSTest, TheDaysFirstMatchIsWonInEveryRoundAndPaysTwiceTheStake) {
    UserData().AddCoin(150, "test");
    MinigameData().rpsDataRuntime.firstTimeInDay = true;
    Bet(RPSCurrencyBettingType::Coins, 100, RPSMatchType::BO5);
    EXPECT_EQ(UserData().Coin(), 50);
    // The event goal is met by placing the bet; no round has been played yet.
    EXPECT_TRUE(UserData().xmasEventData.winRPSCompleted);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Battle().matches[i]->GetObject().Parent()->IsActive(), true);

    // Three wins are a majority of five, so the last two rounds are not played.
    EXPECT_EQ(PlayMatch(), "WWW");
    RPSScreen& screen = *Gui().rpsScreen;
    // The stake left 50 of the 150 coins and the win pays 200, the stake back and as much again.
    // The popup names only the gain of 100.
    EXPECT_EQ(UserData().Coin(), 250);
    EXPECT_FALSE(MinigameData().rpsDataRuntime.firstTimeInDay);
    EXPECT_EQ(MinigameData().rpsDataRuntime.winCount, 1);
    EXPECT_TRUE(screen.rpsWinPopup->GetObject().IsActive());
    EXPECT_EQ(screen.rpsWinPopup->textGainCurrency->Text(), "You take home 100 more");
    EXPECT_TRUE(screen.rpsBettingPanel->GetObject().IsActive());
    EXPECT_FALSE(Battle().GetObject().IsActive());
}

TEST_F(RPSTest, AfterThreeWinsInARowTheMatchIsLostAndTheStreakStartsAgain) {
    UserData().AddFood(60, "test");
    MinigameData().rpsDataRuntime.winCount = 3;
    Bet(RPSCurrencyBettingType::Foods, 60, RPSMatchType::BO3);
    EXPECT_EQ(UserData().Food(), 0);
    // Rounds 0 and 2 go to the computer and round 1 to the player, so the loss is settled in the
    // last of the three rounds.
    EXPECT_EQ(PlayMatch(), "LWL");
    EXPECT_EQ(Battle().matches[0]->GetSprite(), Battle().loseSprite);
    EXPECT_EQ(Battle().matches[1]->GetSprite(), Battle().winSprite);
    EXPECT_EQ(MinigameData().rpsDataRuntime.winCount, 0);
    EXPECT_EQ(UserData().Food(), 0);
    EXPECT_TRUE(Gui().rpsScreen->rpsLosePopup->GetObject().IsActive());
    EXPECT_EQ(Gui().rpsScreen->rpsLosePopup->textLoseCurrency->Text(), "Your stake of 60 is gone");
}

TEST_F(RPSTest, BothHandsTakeTheSameOrderOfSlotsAtEveryDeal) {
    UserData().AddFood(100, "Test");
    Bet(RPSCurrencyBettingType::Foods, 20, RPSMatchType::BO5);
    const auto slots = [](const std::vector<Ref<RPSElementCard>>& hand) {
        std::vector<int> order;
        for (const Ref<RPSElementCard>& card : hand) order.push_back(card->Index);
        return order;
    };
    // A best of five needs at least three rounds whoever wins them, so three deals are certain to
    // take place.
    for (int deal = 0; deal < 3; ++deal) {
        for (int wait = 0; wait < 200 && Battle().RpsBattleState != RPSBattlePanel::RPSBattleState::Select; ++wait) {
            RunFor(0.1);
        }
        // Picking a card is only meaningful in the Select state, so the test stops here if the
        // deal did not get that far.
        ASSERT_EQ(Battle().RpsBattleState, RPSBattlePanel::RPSBattleState::Select) << deal;
        EXPECT_EQ(slots(Battle().EnemyCards()), slots(Battle().PlayerCards())) << deal;
        Battle().OnClickSelectElemtalCard(*Battle().PlayerCards().front());
        RunFor(10);
    }
}

TEST_F(RPSTest, AStakeAboveTheBalanceStartsNothing) {
    UserData().AddDiamond(9, "test");
    Bet(RPSCurrencyBettingType::Diamonds, 10, RPSMatchType::BO1);
    RunFor(2);
    // The refused bet takes nothing, starts no match and does not meet the event goal either.
    EXPECT_EQ(UserData().Diamond(), 9);
    EXPECT_FALSE(Battle().GetObject().IsActive());
    EXPECT_FALSE(UserData().xmasEventData.winRPSCompleted);
}

TEST_F(RPSTest, ClosingMidMatchForfeitsTheStakeAndNothingOfItReachesTheNextMatch) {
    UserData().AddCoin(200, "test");
    MinigameData().rpsDataRuntime.winCount = 2;
    Bet(RPSCurrencyBettingType::Coins, 100, RPSMatchType::BO1);
    for (int wait = 0; wait < 200 && Battle().RpsBattleState != RPSBattlePanel::RPSBattleState::Select; ++wait) {
        RunFor(0.1);
    }
    Battle().OnClickSelectElemtalCard(*Battle().PlayerCards().front());
    RunFor(4.6);  // in the fight, with its outcome still to come
    Battle().OnClick_Close();
    EXPECT_TRUE(Gui().rpsScreen->rpsBettingPanel->GetObject().IsActive());
    // A card taken into the fight has to be back in its own hand's holder, or the next deal would
    // start with cards missing.
    for (const Ref<RPSElementCard>& card : Battle().PlayerCards()) {
        EXPECT_EQ(card->GetObject().Parent(), Battle().playerCardHolders.Get());
    }
    for (const Ref<RPSElementCard>& card : Battle().EnemyCards()) {
        EXPECT_EQ(card->GetObject().Parent(), Battle().enemyCardHolders.Get());
    }

    // The next match runs from its own start: no outcome of the first one turns up in it.
    Bet(RPSCurrencyBettingType::Coins, 100, RPSMatchType::BO3);
    // Runs past the point where the first match's outcome would have come, while the new match
    // waits for its first pick.
    RunFor(6);
    // Each bet took 100 of the 200 coins and the closed match gave nothing back. The streak stays
    // at 2, so closing counts as neither a win nor a loss.
    EXPECT_EQ(UserData().Coin(), 0);
    EXPECT_EQ(MinigameData().rpsDataRuntime.winCount, 2);
    EXPECT_EQ(Battle().currentMatch, 0);
    EXPECT_FALSE(Gui().rpsScreen->rpsWinPopup->GetObject().IsActive());
    EXPECT_FALSE(Gui().rpsScreen->rpsLosePopup->GetObject().IsActive());
    EXPECT_EQ(Battle().RpsBattleState, RPSBattlePanel::RPSBattleState::Select);
}

TEST_F(RPSTest, TheConfirmationTellsTheRoundsToWinAndTheListFollowsTheBalance) {
    RPSScreen& screen = Open();
    // The number of rounds to win is half the length, rounded down, plus one: 5 / 2 + 1 = 3.
    for (const auto& [length, text] :
         {std::pair{RPSMatchType::BO1, "Rounds to win: 1 of 1"}, std::pair{RPSMatchType::BO3, "Rounds to win: 2 of 3"},
          std::pair{RPSMatchType::BO5, "Rounds to win: 3 of 5"}}) {
        screen.rpsBettingPopup->Init({RPSCurrencyBettingType::Coins, 1, length});
        EXPECT_EQ(screen.rpsBettingPopup->textMatch->Text(), text);
    }
    const std::vector<Ref<Object>> cells = screen.rpsBettingPanel->bettingScrollView->Cells();
    const auto marked = [&] {
        int count = 0;
        // Inactive cells are left out, and the mark is looked up only in active ones.
        for (const Ref<Object>& cell : cells) count += cell->IsActive() && cell->Find("NotEnough")->IsActive();
        return count;
    };
    const int before = marked();
    // Some stake must be out of reach at first, or the count of 0 at the end would show nothing.
    EXPECT_GT(before, 0);
    UserData().AddCoin(100000, "test");
    UserData().AddFood(100000, "test");
    UserData().AddDiamond(100000, "test");
    // The marks are worked out again when the screen opens, and the cells themselves are kept and
    // not rebuilt.
    Open();
    EXPECT_EQ(screen.rpsBettingPanel->bettingScrollView->Cells(), cells) << "the same table keeps its list";
    EXPECT_EQ(marked(), 0);
}

}  // namespace
}  // namespace vx
