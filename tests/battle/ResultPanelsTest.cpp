/*
 * Checks what the panels after a battle show and pay, along with the pause and catch panels that
 * interrupt one. The tests set up the enemy, trainer or lesson flags, open a fight, call the
 * screen's show methods and press the panel buttons by calling their handlers. Rewards are
 * measured as differences from balances read beforehand, with the expected amounts taken from the
 * same config tables the game uses. Several tests show a panel twice, so they hide it in between
 * to keep the first showing from satisfying the second check.
 */
#include "battle/BattleScreenTest.h"
#include "battle/catching/CatchPanel.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/ui/BattlePausePopup.h"
#include "battle/ui/EndgameRewardPanel.h"
#include "battle/ui/MonsterWinPanel.h"
#include "battle/ui/TrainerWinPanel.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/PlacedRecords.h"
#include "engine/Time.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "shop/ads/AdsController.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "ui/rewards/GiftBoxPanel.h"
#include "world/npc/NpcController.h"

namespace vx {
namespace {

class ResultPanelsTest : public BattleScreenTest {
protected:
    // Runs before each test body, so the battle controller is in place before a fight is opened.
    ResultPanelsTest() {
        State().battleController = &Spawn(R"({"ArenaBattleController": {}})").Require<ArenaBattleController>();
        AdsController::Instance()->dontShowForTest = true;
    }

    /// The shown levels of the trainer's roster, 5 and 3.
    static constexpr float POINT = 8;

    // Takes the reward getter as a member pointer, so coins, food and diamonds share one lookup
    // with the same points. Changed table values need no change here.
    static int Table(int (DataConfigManager::*reward)(float, bool) const, bool isFirst) {
        return ((*DataConfigManager::Instance()).*reward)(POINT, isFirst);
    }
};

TEST_F(ResultPanelsTest, ATrainerWinPaysTheSecondTableAsItShowsAndTheBallOnlyAfterTheLesson) {
    const int coins = UserData().Coin(), food = UserData().Food();
    const int diamonds = UserData().Diamond(), balls = BagData().CountOf(TrainerWinPanel::BALL);
    const int coinReward = Table(&DataConfigManager::GetBattleCoinReward, false);
    const int foodReward = Table(&DataConfigManager::GetBattleFoodReward, false);
    const int diamondReward = Table(&DataConfigManager::GetBattleDiamondReward, false);
    // With a reward of zero, the coin checks below would pass even if nothing were paid.
    ASSERT_GT(coinReward, 0);
    OtherData().tutBattle = true;
    OpenFight();
    Screen().ShowWinPanel();
    const TrainerWinPanel& win = *Screen().trainerWinPanel;
    EXPECT_TRUE(win.IsActiveInHierarchy());
    EXPECT_EQ(UserData().Coin(), coins + coinReward);
    EXPECT_EQ(UserData().Food(), food + foodReward);
    EXPECT_EQ(UserData().Diamond(), diamonds + diamondReward);
    EXPECT_EQ(win.diamondRwd->IsActive(), diamondReward > 0);
    EXPECT_FALSE(win.ballRwd->IsActive());
    EXPECT_EQ(BagData().CountOf(TrainerWinPanel::BALL), balls);
    EXPECT_FALSE(win.giftBoxRwd->IsActive());
    EXPECT_FALSE(OtherData().firstBattle);

    // The same win is shown again with the lesson over, and this time the ball is paid.
    OtherData().tutBattle = false;
    Screen().trainerWinPanel->SetActive(false);
    Screen().ShowWinPanel();
    EXPECT_EQ(BagData().CountOf(TrainerWinPanel::BALL), balls + 1);
    // The claim adds two more shares to the one already paid, and the second click adds nothing.
    // Balls go from 1 to 3; coins come to 1 share from the first win, 1 from the second and 2 from
    // the claim, which makes 4.
    Screen().trainerWinPanel->OnClick_Claimx3();
    Screen().trainerWinPanel->OnClick_Claimx3();
    EXPECT_EQ(BagData().CountOf(TrainerWinPanel::BALL), balls + 3);
    EXPECT_EQ(UserData().Coin(), coins + 4 * coinReward);
}

TEST_F(ResultPanelsTest, AReleasePaysDiamondsOnlyAfterALegendaryBattle) {
    for (const auto& [species, isLegendary] : {std::pair(10, false), {22, true}}) {
        // Levels are stored one below what is shown, so 7 here is looked up as 8 in the reward
        // table below.
        State().enemyDatas->monsters = {{.monster_id = species, .monster_level = 7}};
        // Read inside the loop, because the balance carries over from one species to the next.
        const int diamonds = UserData().Diamond();
        OpenFight();
        Screen().ReleaseMonster();
        const MonsterWinPanel& win = *Screen().monsterWinPanel;
        EXPECT_TRUE(win.rewardObj->IsActive());
        EXPECT_FALSE(win.addToVornidexObj->IsActive());
        const int expected = isLegendary ? DataConfigManager::Instance()->GetBattleDiamondReward(8, false) : 0;
        EXPECT_EQ(win.diamondCount, expected) << species;
        EXPECT_EQ(win.diamonRwd->IsActive(), expected > 0) << species;
        EXPECT_EQ(UserData().Diamond(), diamonds + expected) << species;
        Screen().monsterWinPanel->SetActive(false);
    }
}

TEST_F(ResultPanelsTest, ACaughtCreatureJoinsOnlyThroughTheAddButtonAndItsPanelOffersNoClaim) {
    // A stored level of 11 appears on the panel as 12.
    State().enemyDatas->monsters = {{.monster_id = 16, .monster_level = 11}};
    const int owned = UserData().GetTotalMonsters();
    const int coins = UserData().Coin();
    OpenFight();
    Screen().ShowMonsterWinPanel(true, 0);
    RunFor(0.1);
    MonsterWinPanel& win = *Screen().monsterWinPanel;
    ASSERT_TRUE(win.IsActiveInHierarchy());
    EXPECT_FALSE(win.rewardObj->IsActive());
    EXPECT_EQ(win.levelTxt->Text(), "12");
    EXPECT_EQ(UserData().GetTotalMonsters(), owned);
    // Calls the handler directly although its reward area is hidden: the claim itself must pay
    // nothing here, not merely be out of reach.
    win.OnClick_ClaimX3();
    EXPECT_EQ(UserData().Coin(), coins);
    win.OnClick_AddToVornidex();
    // A second press must not add the creature twice.
    win.OnClick_AddToVornidex();
    EXPECT_EQ(UserData().GetTotalMonsters(), owned + 1);
}

TEST_F(ResultPanelsTest, ThePauseStopsTheFightAndGoesOnAtTheSavedSpeed) {
    // Saved before the fight opens, so the speed to return to differs from the usual 1. The value
    // 1.5 is exact in binary, which lets the scale be compared with plain equality.
    Platform::Get().settings.SetFloat("battle_speed", 1.5f);
    OpenFight();
    Screen().ShowPausePanel();
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Screen().pausePanel->OnClick_Continue();
    Step();
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_FALSE(Screen().pausePanel->IsActive());
}

TEST_F(ResultPanelsTest, AFailedBallBringsTheCatchPanelBackAndNoCreatureWinPanel) {
    OpenFight();
    Screen().ShowCatchPanel();
    RunFor(1.2);
    Screen().ShowMonsterWinPanel(false, 1);
    // Leaves enough time for a creature win panel to appear if the failed throw had wrongly asked
    // for one.
    RunFor(2);
    EXPECT_TRUE(Screen().catchPanel->IsActive());
    EXPECT_FALSE(Screen().monsterWinPanel->IsActive());
}

TEST_F(ResultPanelsTest, ATrainersGiftBoxOpensBeforeTheBattleEndsUnlessItWasHandedOutAlready) {
    NpcController& npc = Spawn(R"({"NpcController": {}})").Require<NpcController>();
    // The spawned trainer gets its runtime data here, before its gift is marked as claimed or not.
    npc.npcDataRuntime = std::make_shared<NPCDataRuntime>();
    npc.giftType = GiftType::Box;
    State().npc = &npc;
    // With the gift still to give, Continue must open the box and hold back the home screen. Once
    // it has been handed out, Continue must lead straight home.
    for (const bool isHandedOut : {false, true}) {
        npc.SetGiftClaimed(isHandedOut);
        OpenFight();
        Screen().ShowWinPanel();
        EXPECT_EQ(Screen().trainerWinPanel->giftBoxRwd->IsActive(), !isHandedOut);
        Screen().trainerWinPanel->OnClick_Continue();
        RunFor(1);
        EXPECT_EQ(Gui().giftBoxPanel->IsActive(), !isHandedOut) << isHandedOut;
        EXPECT_EQ(Gui().ActiveScreen() == static_cast<BaseScreen*>(Gui().homeScreen.Get()), isHandedOut) << isHandedOut;
        // Hidden so that the second round can't find the first round's box still open.
        Gui().giftBoxPanel->SetActive(false);
    }
}

}  // namespace
}  // namespace vx
