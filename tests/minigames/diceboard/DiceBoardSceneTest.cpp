/*
 * Plays the dice board in its real scene, loaded over the overworld, by calling the same handlers
 * that its buttons use. A test first prepares the saved event record and the dice in the bag, then
 * enters the scene, acts, and lets game time run before it looks at the result. Dice and rewards
 * live in the user and bag data, which the scene and the tests share, so most checks compare
 * amounts before and after. The last part watches which board tiles draw themselves and which are
 * replaced by combined meshes.
 */
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/MonopolyAchievementPopup.h"
#include "minigames/diceboard/MonopolyAchievementTab.h"
#include "minigames/diceboard/MonopolyBlock.h"
#include "minigames/diceboard/MonopolyBoard.h"
#include "minigames/diceboard/MonopolyGUI.h"
#include "minigames/diceboard/MonopolyGameHandler.h"
#include "minigames/diceboard/MonopolyMainScreen.h"
#include "minigames/diceboard/MonopolyRewardPopup.h"
#include "minigames/diceboard/RewardBlock.h"
#include "minigames/diceboard/XmasDailyQuest.h"
#include "quest/driver/DailyQuestPanel.h"
#include "ui/GameplayTest.h"
#include "ui/rewards/CollectRewardPopup.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

// The bag id of a die. The number of these in the bag is what the roll button shows.
constexpr int DIE = 200;

/// The overworld with the dice board loaded over it.
class DiceBoardSceneTest : public GameplayTest {
protected:
    // The dice go into the bag before the scene loads, so the roll button is right from the start.
    // Tests that need a certain block or roll total set it before this call too.
    void Enter(int dice) {
        if (dice > 0) BagData().AddItem(DIE, dice);
        SingletonSceneManager::Instance()->LoadAdditiveMonopolyScene();
        RunFor(2);
        ASSERT_TRUE(MonopolyGameHandler::Instance());
    }
    static MonopolyGameHandler& Game() { return *MonopolyGameHandler::Instance(); }
    static MonopolyGUI& Gui() { return *MonopolyGUI::Instance(); }
    static const XmasEventDataRuntime& Event() { return UserData().xmasEventData; }
    static std::string RollText() { return std::string(Gui().mainScreen->rollDiceTxt->Text()); }
};

TEST_F(DiceBoardSceneTest, ARollTakesADieHopsToItsBlockAndPaysItOnceWhenClaimed) {
    Enter(3);
    EXPECT_EQ(RollText(), "Roll! Dice: 3");
    const int coins = UserData().Coin(), food = UserData().Food();
    Game().RollDice();
    // No time has run yet: the die is taken and the roll counted at once, before the character
    // moves.
    EXPECT_EQ(BagData().CountOf(DIE), 2);
    EXPECT_EQ(Event().totalRoundCount, 1);
    // Long enough for the roll, the hops and the opening of the popup.
    RunFor(8);
    const MonopolyRewardPopup& popup = *Gui().rewardPopup;
    ASSERT_TRUE(popup.IsActive());
    EXPECT_FALSE(Gui().mainScreen->IsActive()) << "the reward popup hides the screen";
    EXPECT_EQ(Event().currentBlock, Game().diceValue);
    // The move began on block 0, so the face rolled is also the index of the block reached.
    EXPECT_EQ(popup.id, Game().currentRewardData.at(static_cast<std::size_t>(Game().diceValue)).item);
    Gui().rewardPopup->OnClick_ClaimReward();
    // The second click comes before any time passes, while the popup is still closing; it must not
    // pay again.
    Gui().rewardPopup->OnClick_ClaimReward();
    RunFor(1);
    // The first five blocks pay coins, food or balls; whichever it was, it was paid once.
    const int gained = UserData().Coin() - coins + UserData().Food() - food + BagData().CountOf(70);
    EXPECT_EQ(gained, popup.quantity);
    EXPECT_TRUE(Gui().mainScreen->IsActive());
    EXPECT_TRUE(Gui().mainScreen->rollDice->IsActive());
}

TEST_F(DiceBoardSceneTest, ALapFromTheLastBlockRaisesTheLevelAndTheStartPaysTheNewLevelsLastRow) {
    XmasEventDataRuntime& event = UserData().xmasEventData;
    // One step before the start, with no laps counted, so a single roll ends the lap.
    event.currentBlock = 35;
    event.roundCount = 0;
    Enter(1);
    const auto& laps = Game().monopolyRoundConfigs;
    // The test rests on this: with a higher count, one lap would leave the level at 0.
    ASSERT_EQ(laps.at(0).count, 1) << "the shipped table leaves level 0 after one lap";
    Game().RollDice();
    RunFor(10);
    EXPECT_EQ(Game().diceValue, 1) << "from the last block every roll is a 1";
    EXPECT_EQ(event.currentBlock, 0);
    EXPECT_EQ(event.level, 1);
    EXPECT_EQ(event.roundCount, 0);
    // The lap is ended before the reward is chosen, so the row comes from level 1 and not from the
    // level the roll began on.
    const MonopolyDataConfig last = MonopolyBoard::RowsOfLevel(Game().monopolyDataConfigs, 1).at(35);
    EXPECT_EQ(Gui().rewardPopup->id, last.item);
    EXPECT_EQ(Gui().rewardPopup->quantity, last.value);
    EXPECT_EQ(Game().rewardBlocks.at(35)->quantity, last.value) << "the blocks show the new level";
}

TEST_F(DiceBoardSceneTest, WithoutDiceTheRollButtonAsksForAnAdAndTheAutoRollDoesNothing) {
    Enter(0);
    EXPECT_EQ(RollText(), "<sprite=0> Watch & roll");
    Game().AutoRollDice();
    // The roll total stays 0, so a refused auto roll neither counts a roll nor leaves the auto
    // mode on.
    EXPECT_EQ(Event().totalRoundCount, 0);
    EXPECT_FALSE(Game().isAuto);
}

TEST_F(DiceBoardSceneTest, AnAutoRewardClaimedByHandIsNotPaidAgainByItsTimer) {
    Enter(0);
    const int coins = UserData().Coin();
    Gui().ShowAutoRewardPopup(101, 250, {});
    // The popup is up by now, but its timer has not yet run out. The next second takes the test
    // past that moment, where a second payment would show.
    RunFor(1.2);
    Gui().rewardPopup->OnClick_ClaimReward();
    RunFor(1);
    EXPECT_EQ(UserData().Coin(), coins + 250);
    // Unclaimed, it is paid when the timer hides it.
    Gui().ShowAutoRewardPopup(101, 100, {});
    // Here nobody clicks, so the timer itself pays: 250 from before and 100 now make 350.
    RunFor(2);
    EXPECT_EQ(UserData().Coin(), coins + 350);
    EXPECT_FALSE(Gui().rewardPopup->IsActive());
}

TEST_F(DiceBoardSceneTest, AnAutoSeriesRollsUntilTheDiceRunOutAndLeavingKeepsWhatWasWritten) {
    Enter(2);
    Game().AutoRollDice();
    // Time for both rolls with their rewards, which the series claims by itself.
    RunFor(20);
    EXPECT_EQ(BagData().CountOf(DIE), 0);
    EXPECT_EQ(Event().totalRoundCount, 2);
    EXPECT_FALSE(Game().isAuto);
    EXPECT_TRUE(Gui().mainScreen->rollDice->IsActive()) << "idle again";
    BagData().AddItem(DIE, 1);
    Game().RollDice();
    // Stops in the middle of the move, after the die was taken but before the reward is paid.
    RunFor(2.5);
    Game().OnClick_CloseGame();
    RunFor(2);
    EXPECT_FALSE(MonopolyGameHandler::Instance());
    EXPECT_EQ(BagData().CountOf(DIE), 0) << "leaving mid-move forfeits the die";
    // Two rolls of the series and the one that was cut short: a roll counts from its start, not
    // from its landing.
    EXPECT_EQ(Event().totalRoundCount, 3);
    EXPECT_EQ(SingletonSceneManager::Instance()->CurrentScene(), "gameplay-scene");
}

TEST_F(DiceBoardSceneTest, AGoalOpensAtItsRollsPaysOnceAndStaysClaimed) {
    UserData().xmasEventData.totalRoundCount = 49;
    Enter(0);
    const auto tabs = Gui().achievementPopup->monopolyAchievementTabs;
    // Looks the goal up by its number of rolls, so the test does not depend on the order of the
    // tabs.
    const auto at50 = std::ranges::find_if(tabs, [](const auto& tab) { return tab->turn == 50; });
    ASSERT_NE(at50, tabs.end()) << "the shipped goals have one at 50 rolls";
    MonopolyAchievementTab& tab = **at50;
    const auto open = [this] {
        Game().OnClick_OpenAchievementPopup();
        RunFor(1);
    };
    const auto close = [this] {
        Gui().achievementPopup->OnClick_ClaimReward();
        RunFor(1);
    };
    open();
    EXPECT_TRUE(tab.notClaimedDot->IsActive());
    EXPECT_FALSE(tab.claimBtn->IsInteractable());
    close();
    // One roll short becomes exactly enough. The popup is opened again after the change so that
    // the tab shows the new total.
    UserData().xmasEventData.totalRoundCount = 50;
    open();
    EXPECT_TRUE(tab.currentLine->IsActive());
    ASSERT_TRUE(tab.claimBtn->IsInteractable());
    const int boxes = BagData().CountOf(134);
    tab.OnClick_ClaimReward();
    // Clicked twice with no time between; the bag must grow by one payment only.
    tab.OnClick_ClaimReward();
    EXPECT_EQ(BagData().CountOf(134), boxes + tab.value);
    EXPECT_TRUE(Game().collectionPopup->IsActive());
    close();
    open();
    EXPECT_TRUE(tab.check->IsActive());
    EXPECT_FALSE(tab.claimBtn->IsInteractable());
    // The claim is kept as the number of rolls of the goal and appears once despite the two
    // clicks.
    EXPECT_EQ(UserData().xmasEventData.achievementClaimed, (std::vector<int>{50}));
}

TEST_F(DiceBoardSceneTest, TheCharacterIsTheLookOfTheWornSkin) {
    UserData().currentSkinID = 9;
    Enter(0);
    // The skin id is not an index into the looks: skin 9 is the look at index 4.
    EXPECT_EQ(Game().player.Get(), Game().players.at(4).Get());
    int shown = 0;
    // Each active look adds 1, so a sum of 1 means that no other look was left standing beside it.
    for (const auto& look : Game().players) shown += look->IsActive();
    EXPECT_EQ(shown, 1);
}

TEST_F(DiceBoardSceneTest, ADailyQuestPaysItsDiceOnce) {
    XmasEventDataRuntime& event = UserData().xmasEventData;
    // The reset makes the free dice claimable, and the next line marks one more quest as done.
    // Both are set before the screen that shows them opens.
    event.ResetDailyData();
    event.winTrainerBattleCompleted = true;
    Scene().guiManager->ShowJourneyScreen();
    RunFor(1);
    const DailyQuestPanel& panel = *Scene().guiManager->GetObject().GetInChildren<DailyQuestPanel>();
    const int dice = BagData().CountOf(DIE);
    panel.xmasDailyQuest.at(5)->OnClick_ClaimQuest();
    panel.xmasDailyQuest.at(5)->OnClick_ClaimQuest();
    panel.xmasDailyQuest.at(2)->OnClick_ClaimQuest();
    // The 6 dice are the two quests together; the repeated click adds nothing.
    EXPECT_EQ(BagData().CountOf(DIE), dice + 6);
    EXPECT_TRUE(event.dailyDiceClaimed);
    EXPECT_TRUE(event.winTrainerBattleClaimed);
    EXPECT_TRUE(panel.xmasDailyQuest.at(2)->claimedBtn->IsActive());
}

/// Which tiles draw themselves, and how many combined meshes are shown in their place.
struct TileDraws {
    std::vector<int> ownBlocks;
    int combined = 0;
};

TileDraws DrawnTiles() {
    TileDraws draws;
    const auto& blocks = MonopolyGameHandler::Instance()->rewardBlocks;
    for (int i = 0; i < std::ssize(blocks); ++i) {
        if (blocks[static_cast<std::size_t>(i)]->block()->blockRender->IsLive()) draws.ownBlocks.push_back(i);
    }
    for (const auto& child : MonopolyGameHandler::Instance()->GetObject().Children()) {
        // Combined meshes are recognised by the start of their object's name, so renaming them
        // makes this count 0.
        if (child->name.starts_with("Tiles ") && child->IsActiveInHierarchy()) ++draws.combined;
    }
    return draws;
}

TEST_F(DiceBoardSceneTest, StillTilesDrawCombinedByColourAndABounceHandsItsColourBackUntilStill) {
    Enter(0);
    using testing::ElementsAre;
    using testing::IsEmpty;
    EXPECT_THAT(DrawnTiles().ownBlocks, IsEmpty());
    EXPECT_EQ(DrawnTiles().combined, 4) << "one mesh for each of the four colours";

    Game().rewardBlocks.at(6)->OnBlockEnter();
    RunFor(0.2f);
    // Colours repeat every four blocks, so block 6 shares its colour with each block whose number
    // leaves 2 when divided by 4, nine of the 36. The whole colour leaves its combined mesh while
    // one of its tiles moves.
    EXPECT_THAT(DrawnTiles().ownBlocks, ElementsAre(2, 6, 10, 14, 18, 22, 26, 30, 34)) << "the colour of block 6";
    EXPECT_EQ(DrawnTiles().combined, 3);
    Game().rewardBlocks.at(7)->OnBlockEnter();
    // Block 6 has now had 0.9 seconds and block 7 only 0.7. The first colour is combined again and
    // the second is not, which leaves 4 - 1 = 3.
    RunFor(0.7f);
    EXPECT_EQ(DrawnTiles().combined, 3) << "block 7 is still bouncing when block 6 has landed";
    RunFor(0.5f);
    EXPECT_THAT(DrawnTiles().ownBlocks, IsEmpty());
    EXPECT_EQ(DrawnTiles().combined, 4);

    // A new level gives the blocks new bodies, which are combined again.
    Game().rewardBlocks.at(3)->OnBlockEnter();
    // Reloads while block 3 is still bouncing. The 0.1 seconds that follow are shorter than a
    // bounce, so four meshes here come from the reload and not from a landing.
    Game().LoadDataToBlock();
    RunFor(0.1f);
    EXPECT_THAT(DrawnTiles().ownBlocks, IsEmpty());
    EXPECT_EQ(DrawnTiles().combined, 4);
}

}  // namespace
}  // namespace vx
