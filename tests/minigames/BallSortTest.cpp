/*
 * Plays the ball-sort game through its opened screen and checks the board, the panels and what the
 * player is paid. Taps go to the tubes by their names on the screen, while many buttons are
 * reached by calling the flow's handlers directly. Own layouts are stored as the text of a level
 * past the shipped ones and then played. Balls, panels and rewards need simulated time, so a
 * RunFor usually stands between an action and its check. Several tests write the level number
 * straight into the saved game data to reach a reward or an offer without playing up to it.
 */
#include <fstream>

#include "base/Json.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "minigames/ballsort/BackgroundImage.h"
#include "minigames/ballsort/BackgroundThumb.h"
#include "minigames/ballsort/BallImage.h"
#include "minigames/ballsort/BallThumb.h"
#include "minigames/ballsort/BoardManager.h"
#include "minigames/ballsort/CaiLo.h"
#include "minigames/ballsort/LevelString.h"
#include "minigames/ballsort/SortBall.h"
#include "minigames/ballsort/SortGameScreen.h"
#include "minigames/ballsort/SortStartPanel.h"
#include "minigames/ballsort/ThemeManager.h"
#include "minigames/ballsort/TubeImage.h"
#include "minigames/ballsort/TubeThumb.h"
#include "minigames/ballsort/UIController.h"
#include "minigames/hub/MinigameScreen.h"
#include "platform/Platform.h"
#include "shop/ads/AdsController.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

class BallSortTest : public GameplayTest {
protected:
    BallSortTest() {
        // With this set, the handlers that need an ad give their reward within the short RunFor
        // that follows them, as the undo refill and the tripled claim below expect.
        AdsController::Instance()->dontShowForTest = true;
        Gui().ShowSortGameScreen();
        RunFor(0.5);
    }

    // The constructor opens the screen before a test body runs, so INSTANCE can be dereferenced
    // here and in Flow.
    static BoardManager& Board() { return *BoardManager::INSTANCE; }
    static UIController& Flow() { return *UIController::INSTANCE; }
    // Bought tubes come after the level's own in the list: with six tubes in the level the first
    // bought one is Tube(6). An index past the end throws.
    static CaiLo& Tube(int i) { return *Board().listLo.at(i); }
    // Gives the colours from the bottom ball to the top one, as plain numbers that stay the same
    // when the balls move afterwards.
    static std::vector<int> Colours(int i) {
        std::vector<int> colours;
        for (int b = 0; b < Tube(i).ballCount(); ++b) colours.push_back(Tube(i).getBall(b)->color);
        return colours;
    }

    /// A tap on a tube by touch, and time for its balls to move.
    void TapTube(int i, double seconds = 0.6) {
        // The object is looked up as "Tube" and the index, so the names on the board must follow
        // the order of listLo.
        Tap(CenterOf("Tube" + std::to_string(i)));
        RunFor(seconds);
    }

    /// Plays a level of this text as level `k`, past the shipped ones.
    void PlayText(int k, const std::string& text) {
        // The known maximum has to reach k first, or the number would loop back to a built-in
        // level: with a maximum of 73, level 75 reads level 32.
        LevelString::setMaxLevelCached(k);
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with the previous level.
        ASSERT_TRUE(LevelString::saveLevelString(k, text));
        Board().playLevel(k);
        // playLevel puts up the start panel, and this takes the game past it with a free play.
        Flow().OnClick_StartGameFree();
        RunFor(0.5);
    }
};

TEST_F(BallSortTest, TheFirstLevelAdmitsOnlyItsLessonAndIsWonOnceForItsCoins) {
    EXPECT_EQ(Scene().state, GameState::None);
    EXPECT_FALSE(Scene().player->IsActive());
    // Level 1 goes straight into its lesson without the start panel that later levels show.
    EXPECT_FALSE(Flow().startPanel->IsActive());
    EXPECT_EQ(Board().maxHeight, 4);
    EXPECT_TRUE(Board().tutorialHand->IsActive());

    // The themes leave the lesson without undo or restart.
    Press("Themes");
    Press("CloseTheme");
    EXPECT_FALSE(Flow().play->IsActive());
    TapTube(0);
    EXPECT_EQ(Board().step, 0);
    // The lesson wants tube 1 and then tube 0. The tap on tube 0 came too early and counted
    // nothing, this one lifts a ball and counts step 1, and the tap on tube 2 is refused, so the
    // count stays at 1.
    TapTube(1);
    TapTube(2);
    EXPECT_EQ(Board().step, 1);
    TapTube(0);
    EXPECT_EQ(Colours(0), std::vector<int>({0, 0, 0, 0}));
    EXPECT_FALSE(Board().tutorialHand->IsActive());

    // The short waits keep the clock inside the second between the winning move and the finish
    // panel.
    TapTube(2, 0.2);
    TapTube(1, 0.2);
    // Solved: for a second nothing answers, then the finish panel shows the level's 8 coins.
    EXPECT_TRUE(Board().IsWon());
    EXPECT_FALSE(Flow().finish->IsActive());
    // Called directly, so it is the board itself that must refuse the tube after a win.
    Board().onClickTube(Tube(1));
    EXPECT_EQ(Board().currentBall.Get(), nullptr);
    RunFor(1);
    EXPECT_TRUE(Flow().finish->IsActive());
    EXPECT_TRUE(Flow().goldReward->IsActive());
    EXPECT_EQ(Flow().rewardText->Text(), "8");
    // The panel shows the reward before it is paid; the coins arrive when the level is left.
    EXPECT_EQ(UserData().Coin(), 0);

    // The second call stands for a double tap. It must neither pay again nor skip a level, so the
    // checks expect 8 coins and level 2.
    Flow().clickNextLevel();
    Flow().clickNextLevel();
    RunFor(0.5);
    EXPECT_EQ(UserData().Coin(), 8);
    EXPECT_EQ(Board().getLevelIndex(), 2);
    EXPECT_TRUE(UserData().xmasEventData.winSortCompleted);
    EXPECT_EQ(Platform::Get().settings.GetInt("levelCompleted"), 1);
    EXPECT_TRUE(Flow().startPanel->IsActive());
    EXPECT_EQ(Flow().levelText->Text(), "LEVEL 2");
    EXPECT_EQ(Board().maxHeight, 4);
}

TEST_F(BallSortTest, ABallLandsOnlyOnItsColourOrAnEmptyTubeAndAnUndoDropsTheLiftedBallFirst) {
    // Both colours have three balls, the height that the first tube sets. Tubes 2 and 3 start
    // empty.
    PlayText(75, R"({"cotCount":4,"cots":[{"hoops":[0,0,1]},{"hoops":[1,1,0]}]})");
    EXPECT_EQ(Board().maxHeight, 3);
    // This lifts the 1 from the top of tube 0. Tube 1 has a 0 on top, so the ball may not land
    // there.
    TapTube(0);
    TapTube(1);
    // Refused: the red ball goes home and the tapped tube's top ball is lifted instead.
    EXPECT_EQ(Colours(0), std::vector<int>({0, 0, 1}));
    EXPECT_EQ(Board().currentBall.Get(), Tube(1).topBall());
    TapTube(2);
    EXPECT_EQ(Colours(2), std::vector<int>({0}));
    // An entry holds the tube the ball left and the tube it reached. The refused move before it
    // left no entry.
    EXPECT_EQ(Board().undoData, std::vector<Vec2i>({{1, 2}}));

    // An empty tube lifts nothing but counts a step.
    const int steps = Board().step;
    TapTube(3);
    EXPECT_EQ(Board().step, steps + 1);
    EXPECT_EQ(Board().currentBall.Get(), nullptr);

    // The lifted ball sits in the tube that the undo fills: it is dropped before the ball comes back.
    TapTube(1);
    // Without a lifted ball the undo below would not meet the case that this part is about.
    ASSERT_NE(Board().currentBall.Get(), nullptr);
    Flow().clickUndo();
    RunFor(0.6);
    EXPECT_EQ(Board().currentBall.Get(), nullptr);
    EXPECT_EQ(Colours(1), std::vector<int>({1, 1, 0}));
    EXPECT_TRUE(Colours(2).empty());
    EXPECT_EQ(Flow().undoCount, 4);
    SortBall& top = *Tube(1).topBall();
    // The ball is back in the third place, counted from 0, and at rest there, not just listed in
    // the tube again.
    EXPECT_NEAR(glm::distance(top.Position(), Tube(1).ballPosition(2)), 0, 1e-3f);

    // Undos run out, and the ad brings back five.
    Flow().clickUndo();
    EXPECT_EQ(Flow().undoCount, 4);
    // At zero the button changes from a count to an offer, and the next press brings the undos
    // from the ad instead of undoing a move.
    Flow().updateUndoCount(0);
    EXPECT_EQ(Flow().undoText->Text(), "+5");
    EXPECT_TRUE(Flow().undoVideo->IsActive());
    Flow().clickUndo();
    RunFor(0.5);
    EXPECT_EQ(Flow().undoCount, 5);
}

TEST_F(BallSortTest, ABoughtTubeGrowsToFullHeightAndComesBackAfterAResetButNotOnTheNextLevel) {
    PlayText(75, R"({"cotCount":6,"cots":[{"hoops":[0,1,0,1]},{"hoops":[1,0,1,0]}]})");
    // Six tubes lie four and two, centred.
    EXPECT_NEAR(Tube(0).GetObject().LocalPosition().x, -3.45f, 1e-4f);
    EXPECT_NEAR(Tube(0).GetObject().LocalPosition().y, 1.95f, 1e-4f);
    // The gap depends on the row. Four tubes stand 2.3 apart, so the first is at -1.5 * 2.3 =
    // -3.45; two stand 2.6 apart, so the second is at 0.5 * 2.6 = 1.3.
    EXPECT_NEAR(Tube(5).GetObject().LocalPosition().x, 1.3f, 1e-4f);
    EXPECT_NEAR(Tube(5).GetObject().LocalPosition().y, -4.55f, 1e-4f);

    Flow().clickAddTube();
    RunFor(0.2);
    ASSERT_EQ(Board().listLo.size(), 7u);
    // A purchase adds room for one ball: the first opens a tube of height 1 and later ones raise
    // it.
    EXPECT_EQ(Tube(6).maxHeight, 1);
    // Any ball goes into the bought tube, and a second one does not fit.
    TapTube(0);
    TapTube(6);
    EXPECT_EQ(Colours(6), std::vector<int>({1}));
    TapTube(1);
    TapTube(6);
    EXPECT_EQ(Colours(6), std::vector<int>({1}));
    // A purchase while the bought tube's ball is lifted keeps it lifted, above the taller tube.
    ASSERT_EQ(Board().currentBall.Get(), Tube(6).topBall());
    Board().checkAddTube();
    RunFor(0.3);
    EXPECT_EQ(Board().currentBall.Get(), Tube(6).topBall());
    EXPECT_NEAR(glm::distance(Tube(6).topBall()->Position(), Tube(6).topPosition()), 0, 1e-3f);
    TapTube(1);

    // With the two purchases so far these make four, the full height of this level. The fifth
    // purchase then has to open a second tube.
    for (int i = 0; i < 2; ++i) Board().checkAddTube();
    EXPECT_EQ(Tube(6).maxHeight, 4);
    Board().checkAddTube();
    ASSERT_EQ(Board().listLo.size(), 8u);
    for (int i = 0; i < 3; ++i) Board().checkAddTube();
    EXPECT_FALSE(Board().canAddTube());
    EXPECT_FALSE(Flow().btnAddTube->IsInteractable());
    // Two tubes of height 4 take eight purchases, 1 + 1 + 2 + 1 + 3 in this test, and after the
    // last one the button is disabled.
    EXPECT_EQ(Board().addedTubeCount, 8);

    Flow().clickReset();
    RunFor(0.2);
    EXPECT_EQ(Board().listLo.size(), 8u);
    // A reset goes straight back to play and does not ask for another start.
    EXPECT_TRUE(Flow().play->IsActive());
    EXPECT_FALSE(Flow().startPanel->IsActive());
    Board().nextLevel();
    RunFor(0.2);
    EXPECT_EQ(Board().addedTubeCount, 0);
}

TEST_F(BallSortTest, ConfettiFallsOnASortedTubeAndNotOnOneThatARestartTookAway) {
    PlayText(75, R"({"cotCount":3,"cots":[{"hoops":[0,0,1]},{"hoops":[1,1,0]}]})");
    TapTube(0, 0.2);
    TapTube(2, 0.2);
    TapTube(1, 0.2);
    // The 1 on tube 0 went to the empty tube 2, and now the 0 from tube 1 completes tube 0. The
    // longer wait gives the confetti time to appear.
    TapTube(0, 0.5);
    ASSERT_TRUE(Tube(0).checkFinished());
    EXPECT_NE(Tube(0).GetObject().GetInChildren<ParticleSystem>(), nullptr);

    // Moving the 1 from tube 2 onto tube 1 solves the level. The waits are short so that the
    // restart comes before the delayed effects of the win.
    TapTube(2, 0.1);
    TapTube(1, 0.1);
    ASSERT_TRUE(Board().IsWon());
    // A restart before the confetti and the finish panel are due takes their tube and their level away.
    Board().resetLevel();
    // Longer than the second that the finish panel waits after a win, so a leftover timer would
    // show itself here.
    RunFor(1.5);
    EXPECT_FALSE(Flow().finish->IsActive());
    EXPECT_FALSE(Flow().winBlock->IsActive());
    for (const Ref<CaiLo>& tube : Board().listLo) EXPECT_EQ(tube->GetObject().GetInChildren<ParticleSystem>(), nullptr);
}

TEST_F(BallSortTest, LongRowsWidenTheCameraAndTallTubesSpreadTheRows) {
    PlayText(75, R"({"cotCount":13,"cots":[{"hoops":[0,1,0,1,0]},{"hoops":[1,0,1,0,1]}]})");
    // The camera size grows with the longest row. Thirteen tubes give a row of seven, so the size
    // is 7 * 11.5 / 6, about 13.42.
    EXPECT_NEAR(Board().sortCamera->orthographicSize, 7 * 11.5f / 6, 1e-4f);
    PlayText(76, R"({"cotCount":7,"cots":[{"hoops":[0,1,0,1,0]},{"hoops":[1,0,1,0,1]}]})");
    // Tubes of height 5 set the rows 7.5 apart, where the tubes of height 4 in the bought-tube
    // test stand 6.5 apart.
    EXPECT_NEAR(Tube(0).GetObject().LocalPosition().y - Tube(4).GetObject().LocalPosition().y, 7.5f, 1e-4f);
    // The second row holds three.
    EXPECT_NEAR(Tube(4).GetObject().LocalPosition().x, -2.6f, 1e-4f);
}

TEST_F(BallSortTest, CoveredBallsShowWhenTheyComeToTheTop) {
    LevelString::setMaxLevelCached(80);
    ASSERT_TRUE(LevelString::saveLevelString(74, R"({"cotCount":3,"cots":[{"hoops":[0,1,0]},{"hoops":[1,0,1]}]})"));
    Board().playLevel(74);
    Flow().OnClick_StartGameFree();
    RunFor(0.5);
    EXPECT_TRUE(Tube(0).getBall(0)->isHide);
    EXPECT_TRUE(Tube(0).getBall(1)->isHide);
    EXPECT_FALSE(Tube(0).getBall(2)->isHide);
    TapTube(0);
    TapTube(2);
    // With the top ball gone, the one under it is the new top and is uncovered. The lowest ball
    // still has one above it and stays covered.
    EXPECT_FALSE(Tube(0).getBall(1)->isHide);
    EXPECT_TRUE(Tube(0).getBall(0)->isHide);
    // Challenges never cover.
    Board().loadSpecial();
    RunFor(0.2);
    for (const Ref<CaiLo>& tube : Board().listLo) {
        for (int b = 0; b < tube->ballCount(); ++b) EXPECT_FALSE(tube->getBall(b)->isHide);
    }
}

TEST_F(BallSortTest, EachStartAndWinIsReportedWithTheLevelInTwoDigitsOrAsAChallenge) {
    Board().playLevel(7);
    Flow().onFinishLevel();
    // Goes on to level 8 by the challenge's way out, which gives the second start report.
    Flow().clickSkipSpecial();
    MinigameData().sortGameDataRuntime.level = 10;
    Flow().clickPlaySpecial();
    RunFor(0.2);
    std::vector<std::string> reports;
    std::ifstream file(platform->dataFolder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::Parse(line);
        const std::string name = event.Get("name").AsText();
        // The log holds other events too, so the prefix picks out this game's reports.
        if (name.starts_with("Sort_")) reports.push_back(name + " " + event.Get("params").Get("LevelSort").AsText());
    }
    // A superset is enough, because opening the screen in the constructor may add reports of its
    // own.
    EXPECT_THAT(reports,
                testing::IsSupersetOf({"Sort_Start 07", "Sort_Win 07", "Sort_Start 08", "Sort_Start CHALLENGE"}));
}

TEST_F(BallSortTest, EachLevelPaysItsCurrencyAndTheTripledClaimPaysThreeTimes) {
    const struct {
        int level;
        UIController::Currency currency;
        int amount;
    } cases[] = {{10, UIController::Currency::Diamond, 3},  {20, UIController::Currency::Diamond, 4},
                 {21, UIController::Currency::Coin, 10},    {22, UIController::Currency::Food, 20},
                 {150, UIController::Currency::Diamond, 9}, {199, UIController::Currency::Coin, 35},
                 {7, UIController::Currency::Coin, 8},      {8, UIController::Currency::Food, 16}};
    // In these cases the tens pay diamonds, the other even levels food and the odd levels coins.
    for (const auto& [level, currency, amount] : cases) {
        EXPECT_EQ(UIController::RewardCurrency(level), currency) << level;
        EXPECT_EQ(UIController::RewardAmount(level), amount) << level;
    }
    MinigameData().sortGameDataRuntime.level = 8;
    Flow().onFinishLevel();
    Flow().OnClick_Claimx3();
    RunFor(0.5);
    // Level 8 pays 16 food, and three times that is 48. The claim also leaves the level, with no
    // call to clickNextLevel.
    EXPECT_EQ(UserData().Food(), 48);
    EXPECT_FALSE(Flow().finish->IsActive());
    EXPECT_EQ(Board().getLevelIndex(), 9);
}

TEST_F(BallSortTest, EveryFifthLevelOffersAChallengeThatPaysTheLevelFirst) {
    const struct {
        int level;
        bool special;
        bool offered;
    } cases[] = {{5, false, true}, {10, false, true}, {7, false, false}, {10, true, false}};
    for (const auto& [level, special, offered] : cases) {
        MinigameData().sortGameDataRuntime.level = level;
        Board().isSpecial = special;
        Flow().onFinishLevel();
        // The panel is not left between the cases, so onFinishLevel has to switch the offer off as
        // well as on. Level 10 played as a challenge offers no further one.
        EXPECT_EQ(Flow().specialOffer->IsActive(), offered) << level << special;
    }
    // The last case left the board marked as a challenge, which would suppress the offer.
    Board().isSpecial = false;
    MinigameData().sortGameDataRuntime.level = 10;
    Flow().onFinishLevel();
    Flow().showSpecialChoose();
    // Three diamonds are level 10's reward, paid once here. The finishes in the loop above paid
    // nothing, because a finish alone gives no reward.
    EXPECT_EQ(UserData().Diamond(), 3);
    EXPECT_FALSE(Flow().finish->IsActive() || Flow().finishConfet->IsActive());
    EXPECT_TRUE(Flow().specialChoose->IsActive());
    // Only the challenge's own ways out move on, and they pay nothing more.
    EXPECT_EQ(Board().getLevelIndex(), 10);
    Flow().clickSkipSpecial();
    RunFor(0.2);
    EXPECT_EQ(Board().getLevelIndex(), 11);
    EXPECT_EQ(UserData().Diamond(), 3);
    EXPECT_FALSE(Flow().specialChoose->IsActive());
}

TEST_F(BallSortTest, ATicketStartsOnlyWhenOneIsHeldAndAnAdGivesFourPlays) {
    Board().playLevel(3);
    ASSERT_TRUE(Flow().startPanel->IsActive());
    Flow().OnClick_StartGameTicket();
    EXPECT_TRUE(Flow().startPanel->IsActive());
    BagData().AddItem(UIController::TICKET_ITEM, 1);
    Flow().OnClick_StartGameTicket();
    EXPECT_FALSE(Flow().startPanel->IsActive());
    // Spending the last ticket removes the item from the bag, so the lookup gives null and not an
    // entry with a count of 0.
    EXPECT_EQ(BagData().GetItem(UIController::TICKET_ITEM), nullptr);

    Board().playLevel(4);
    // With no free play left, the same button goes by way of the ad. Afterwards the level has
    // started and four plays remain.
    MinigameData().sortGameDataRuntime.participate.freeLeftCount = 0;
    Flow().OnClick_StartGameFree();
    RunFor(0.5);
    EXPECT_FALSE(Flow().startPanel->IsActive());
    EXPECT_EQ(MinigameData().sortGameDataRuntime.participate.freeLeftCount, 4);
}

TEST_F(BallSortTest, TheGiftUnlocksTubeThemesInOrderAndTheFinishPanelCanStillBeLeft) {
    MinigameData().sortGameDataRuntime.level = 3;
    Flow().onFinishLevel();
    std::vector<std::string> unlocked;
    ThemeManager& themes = *Board().themeManager;
    while (themes.canGetReward()) {
        Flow().clickGetReward();
        RunFor(0.3);
        // Also ends the loop when no claim panel comes up, as the condition might then stay true
        // for good.
        ASSERT_TRUE(Flow().rewardClaim->IsActive());
        const auto labels = Flow().rewardClaim->GetAllInChildren<Label>();
        EXPECT_TRUE(
            std::ranges::any_of(labels, [](const Label* label) { return label->Text() == "New TUBE unlocked"; }));
        Flow().clickClaimReward();
        EXPECT_TRUE(Flow().nextBtn->IsActive());
        for (const Ref<TubeImage>& tube : themes.listTubes) {
            // Each id is noted in the round in which it is first seen unlocked. A theme that was
            // unlocked from the start is noted in the first round, so the result can be compared
            // with the whole list.
            if (ThemeManager::isTubeUnlocked(tube->id) && std::ranges::find(unlocked, tube->id) == unlocked.end()) {
                unlocked.push_back(tube->id);
            }
        }
    }
    std::vector<std::string> order;
    for (const Ref<TubeImage>& tube : themes.listTubes) order.push_back(tube->id);
    EXPECT_EQ(unlocked, order);
    // With none left the plain reward stays, and the level can be left.
    Flow().clickGetReward();
    RunFor(0.3);
    EXPECT_FALSE(Flow().rewardClaim->IsActive());
    EXPECT_TRUE(Flow().nextBtn->IsActive());
    Flow().clickNextLevel();
    RunFor(0.3);
    // Level 3's own 8 coins, paid once however many gifts were claimed before leaving.
    EXPECT_EQ(UserData().Coin(), 8);
}

TEST_F(BallSortTest, AFreshPlayerHasTheDefaultThemesAndNoThemeGoldToBuyWith) {
    Flow().clickTheme();
    RunFor(0.3);
    ThemeManager& themes = *Board().themeManager;
    // Generic, because the three lists hold different cell types. A failed ASSERT inside leaves
    // the lambda, not the test.
    const auto check = [](const auto& cells) {
        ASSERT_GE(cells.size(), 2u);
        for (const auto& cell : cells) {
            EXPECT_EQ(cell->IsLocked(), cell->id != "DF") << cell->id;
            EXPECT_EQ(cell->GetObject().Find("ChooseCover")->IsActive(), cell->id == "DF") << cell->id;
        }
    };
    check(themes.listBallThumb);
    check(themes.listTubeThumb);
    check(themes.listBGThumb);
    themes.clickBuy();
    // Buying acts on the open tab, so the second purchase is tried on the backgrounds.
    themes.clickBg();
    themes.clickBuy();
    EXPECT_FALSE(Flow().rewardClaim->IsActive());
    for (const Ref<BallImage>& ball : themes.listBalls)
        EXPECT_EQ(ThemeManager::isBallUnlocked(ball->id), ball->id == "DF");
}

TEST_F(BallSortTest, ThemesFallBackToTheDefaultBuyWithThemeGoldAndALockedCellChoosesNothing) {
    // An id that belongs to no theme is read as the default but is not overwritten, so the same
    // text is still stored further down.
    Platform::Get().settings.SetString("currentBall", "nothing");
    ThemeManager& themes = *Board().themeManager;
    EXPECT_EQ(themes.getCurrentBallImage()->id, "DF");
    // The saved background is put up whenever the screen opens.
    const BackgroundImage& saved = *themes.listBGs.at(1);
    Platform::Get().settings.SetString("currentBG", saved.id);
    // The setting was written behind the screen's back, so the screen has to be closed and opened
    // again to take it up.
    Press("ToMap");
    Gui().ShowSortGameScreen();
    RunFor(0.5);
    EXPECT_EQ(Flow().background->sprite, saved.sprite);

    Flow().clickTheme();
    RunFor(0.3);
    EXPECT_TRUE(Flow().isShowPopups());
    // The default ball theme in use carries the mark.
    EXPECT_TRUE(themes.listBallThumb.at(0)->GetObject().Find("ChooseCover")->IsActive());
    themes.clickBg();
    // A background costs 1299 - 299 = 1000. The 299 left over cannot pay for a second one, so the
    // later purchase changes nothing.
    Platform::Get().settings.SetInt("gold", 1299);
    themes.clickBuy();
    EXPECT_EQ(UIController::getGold(), 299);
    EXPECT_TRUE(Flow().rewardClaim->IsActive());
    int unlocked = 0;
    for (const Ref<BackgroundImage>& scene : themes.listBGs) unlocked += ThemeManager::isBGUnlocked(scene->id);
    // The default background and the bought one. Saving an id as the current background did not
    // unlock it.
    EXPECT_EQ(unlocked, 2);
    themes.clickBuy();
    EXPECT_EQ(UIController::getGold(), 299);
    Flow().clickClaimReward();

    // A tap on a locked ball theme's cell does not choose it.
    themes.clickBall();
    RunFor(0.3);
    Press("ScrollViewBall/Viewport/Content/candy/Button");
    EXPECT_EQ(Platform::Get().settings.GetString("currentBall"), "nothing");

    // Chooses by id and repaints the balls already on the board. The lock is checked by the cell,
    // not here.
    themes.chooseBall("gem");
    EXPECT_EQ(Board().currentBallTheme->id, "gem");
    // A ball's colour is the index into the theme's sprites, so a theme needs a sprite for each
    // colour that a level uses.
    EXPECT_EQ(Tube(0).getBall(0)->image->sprite, themes.getBallTheme("gem")->listSprite[Tube(0).getBall(0)->color]);
}

TEST_F(BallSortTest, TheHubExitStartsTheLevelAgainAndTheMapExitKeepsIt) {
    Board().playLevel(3);
    Flow().OnClick_StartGameFree();
    RunFor(0.3);
    TapTube(0);
    TapTube(3);
    const std::vector<int> moved = Colours(3);
    ASSERT_FALSE(moved.empty());
    Press("ToMap");
    EXPECT_EQ(Scene().state, GameState::BasicMovement);
    EXPECT_TRUE(Scene().player->IsActive());
    Gui().ShowSortGameScreen();
    RunFor(0.5);
    EXPECT_EQ(Colours(3), moved);
    // The moved ball is kept, yet coming back still asks for a new start.
    EXPECT_TRUE(Flow().startPanel->IsActive());
    Flow().OnClick_StartGameFree();
    Press("ToHub");
    EXPECT_TRUE(Gui().minigameScreen->IsActive());
    Gui().ShowSortGameScreen();
    RunFor(0.5);
    // Tube 3 is empty when level 3 begins, so the moved ball is gone and the level was laid out
    // afresh.
    EXPECT_TRUE(Colours(3).empty());
}

}  // namespace
}  // namespace vx
