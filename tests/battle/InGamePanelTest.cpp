/*
 * Drives the battle's panels through the whole screen: a test sets up the controller, turn and
 * saved lesson state, opens the fight, calls the button handlers directly, lets time run and reads
 * the widgets. Much of that state sits in singletons and save data that opening the fight reads,
 * so it is usually set before OpenFight, or followed by a call that refreshes the panel. Strikes
 * are recorded in order, true for a special one and false for a normal one. Lessons are recognised
 * by the button that the tutorial pointer targets. Loops that reopen the fight first reset what
 * the previous pass left behind.
 */
#include <cmath>

#include "battle/BattleScreenTest.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/DamageBonusBarGroup.h"
#include "battle/ui/DamageBonusPanel.h"
#include "battle/ui/EnemyCardElement.h"
#include "battle/ui/MonsterCardSelection.h"
#include "battle/ui/MonsterSkillPanel.h"
#include "battle/ui/PopUpItem.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/MonsterAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "shop/ads/AdsController.h"
#include "shop/ads/MaxInstances.h"
#include "ui/home/TutBase.h"

namespace vx {
namespace {

class InGamePanelTest : public BattleScreenTest {};

TEST_F(InGamePanelTest, APlayersTurnTakesOneActionAndALateAdRewardNone) {
    AdsController& ads = *AdsController::Instance();
    ads.LoadAds({}, 0);
    Step(10);
    OpenFight();
    // Leaves the test with an ad requested by the special attack and the turn still unspent; the
    // caller decides when the reward comes. A failed ASSERT ends the lambda alone, and the macro
    // needs it to return void.
    const auto watch = [&] {
        ads.GetObject().Require<MaxInstances>().LoadRewardedAd();
        Step(10);
        ASSERT_TRUE(ads.rewardedVideoAvailability);
        ASSERT_TRUE(Fight().IsAwaitingAction());
        Fight().OnClick_SpecialAtk();
    };
    watch();
    ads.OnRewardShowResult(true);
    Step();
    EXPECT_EQ(strikes, std::vector{true});
    EXPECT_TRUE(Fight().timeRemainTxt->IsActive());

    Screen().ShowAttackPanel();
    EXPECT_FALSE(Fight().attackAdsBtn->IsInteractable());
    // The second press finds the turn's action already spent, so the list grows by one entry, not
    // two.
    Fight().OnClick_NormalAtk();
    Fight().OnClick_NormalAtk();
    EXPECT_EQ(strikes, (std::vector{true, false}));

    // The cooldown runs in real time, whatever the battle's speed.
    Time::SetScale(2);
    // The two runs bracket the cooldown's end: the countdown still shows after 16 seconds and is
    // gone after 31.
    RunFor(16);
    EXPECT_TRUE(Fight().timeRemainTxt->IsActive());
    RunFor(15);
    EXPECT_FALSE(Fight().timeRemainTxt->IsActive());
    EXPECT_TRUE(Fight().attackAdsBtn->IsInteractable());
    Screen().ShowAttackPanel();
    watch();
    // While the ad plays, a second way in, such as a pointer that was already on its way, presses the strike.
    Fight().OnClick_NormalAtk();
    // The reward arrives after the normal strike has used the turn, so it must not add a second
    // special strike to the list.
    ads.OnRewardShowResult(true);
    Step();
    EXPECT_EQ(strikes, (std::vector{true, false, false}));
}

TEST_F(InGamePanelTest, TheSuperCritLessonStrikesForFreeOnce) {
    OtherData().tutSuperCrit = true;
    OpenFight();
    EXPECT_TRUE(Fight().specialAtk_free->IsActive());
    EXPECT_EQ(Gui().tutBase->targetButton.Get(), Fight().attackAdsBtn.Get());
    // No ad is loaded here, so the strike has to come from the press itself. The second press
    // finds the action spent.
    Fight().OnClick_SpecialAtk();
    Fight().OnClick_SpecialAtk();
    EXPECT_EQ(strikes, std::vector{true});
}

TEST_F(InGamePanelTest, ShowingTheAttackPanelCancelsTheHideThatTheLastStrikesPointsLeft) {
    OpenFight();
    // The delays add up to 2.45 seconds. The panel is shown again after 1, and the 3 that follow
    // pass the point where a hide still pending would have closed it.
    Screen().HideAttackPanelLater(2.25f, 0.2f);
    RunFor(1);
    Screen().ShowAttackPanel();
    RunFor(3);
    EXPECT_TRUE(Fight().attackPanel->IsActive());

    // The same hide, left alone, does close the panel within 3 seconds, which proves that the
    // first half passed because of the cancelling.
    Screen().HideAttackPanelLater(2.25f, 0.2f);
    RunFor(3);
    EXPECT_FALSE(Fight().attackPanel->IsActive());
}

TEST_F(InGamePanelTest, SwapNeedsAReserveCreatureThatNoPickHasClaimed) {
    Controller().battleType = ZKR::BattleController::BattleType::Double;
    Controller().playerIds = {{.id = 2, .level = 3, .uniqueID = 77}};
    OpenFight();
    ASSERT_EQ(Fight().selections.size(), 1u);
    EXPECT_TRUE(Fight().targetBtn->IsActive());
    EXPECT_TRUE(Fight().swapBtn->IsInteractable());

    // The pick claims the one reserve creature. Going back and showing the panel again makes the
    // button look for an unclaimed one, and none is left.
    Fight().OnCLick_SwapMonster();
    Fight().selections[0]->OnClick_Event();
    Fight().OnClick_BackToAtk();
    Screen().ShowAttackPanel();
    EXPECT_FALSE(Fight().swapBtn->IsInteractable());
}

TEST_F(InGamePanelTest, BeforeTheFirstTurnTheSwapButtonNeitherWorksNorTakesTheFirstPick) {
    Controller().playerIds = {{.id = 2, .level = 3, .uniqueID = 77}, {.id = 16, .level = 3, .uniqueID = 78}};
    Acting(10, 5);
    // Opened by hand instead of through OpenFight, so that the battle stays at the first pick,
    // before any turn has begun.
    Open();
    RunFor(3);
    Screen().ShowIngamePanel();
    RunFor(1);
    EXPECT_FALSE(Fight().swapBtn->IsInteractable());
    // A tap that reaches the button anyway, while the first creature is still to be sent out.
    Fight().OnCLick_SwapMonster();
    EXPECT_FALSE(Fight().swapGroup->IsActive());
    // The card must still count as the first pick: the creature leaves the reserve, which drops
    // from 2 to 1, and nothing enters the swap queue.
    Fight().selections[0]->OnClick_Event();
    EXPECT_TRUE(Controller().swapQueueDict.empty());
    EXPECT_EQ(Controller().playerIds.size(), 1u);
}

TEST_F(InGamePanelTest, BackFromASwapPickTheSwapButtonStaysOffForTheRestOfTheTurn) {
    Controller().playerIds = {{.id = 2, .level = 3, .uniqueID = 77}, {.id = 16, .level = 3, .uniqueID = 78}};
    Acting(10, 5);
    BattleNS::TurnBasedManager::Instance()->playerSwapRemain = 1;
    OpenFight();
    ASSERT_TRUE(Fight().swapBtn->IsInteractable());
    Fight().OnCLick_SwapMonster();
    Fight().selections[0]->OnClick_Event();
    // Waits out the swap notice, after which the attack panel comes back for the same turn.
    RunFor(ZKR::BattleController::SWAP_NOTICE_SECONDS + 0.5f);
    ASSERT_TRUE(Fight().attackPanel->IsActive());
    // The other reserve creature is still free, but this turn has had its swap.
    EXPECT_FALSE(Fight().swapBtn->IsInteractable());
}

TEST_F(InGamePanelTest, WithNoSwapLeftTheSwapButtonAsksForAnAdWhoseRewardPaysForThePick) {
    AdsController& ads = *AdsController::Instance();
    ads.LoadAds({}, 0);
    Step(10);
    Controller().playerIds = {{.id = 2, .level = 3, .uniqueID = 77}};
    Acting(10, 5);
    OpenFight();
    BattleNS::TurnBasedManager& turns = *BattleNS::TurnBasedManager::Instance();
    turns.playerSwapRemain = 0;
    // The count was changed behind the panel's back, so going back to the attack view refreshes
    // the swap button and brings up its ad mark. A swap remains possible at a count of 0 because
    // an ad can pay for it.
    Fight().OnClick_BackToAtk();
    ASSERT_TRUE(Fight().ads->IsActive());
    EXPECT_TRUE(turns.CanPlayerSwap());

    ads.GetObject().Require<MaxInstances>().LoadRewardedAd();
    Step(10);
    Fight().OnCLick_SwapMonster();
    EXPECT_FALSE(Fight().swapGroup->IsActive());
    // The pick list opens on the reward, not on the press. The reward raises the count from 0 to
    // 1, and choosing a creature spends it again.
    ads.OnRewardShowResult(true);
    Step();
    ASSERT_TRUE(Fight().swapGroup->IsActive());
    EXPECT_EQ(turns.playerSwapRemain, 1);
    Fight().selections[0]->OnClick_Event();
    EXPECT_EQ(turns.playerSwapRemain, 0);
    EXPECT_EQ(Controller().swapQueueDict.size(), 1u);
}

TEST_F(InGamePanelTest, AfterTheSpecialAttacksCinematicThePauseButtonReturnsOnlyWhereRunningIsAllowed) {
    Controller().battleType = ZKR::BattleController::BattleType::Double;
    CameraManager& cameras = *CameraManager::Instance();
    cameras.useSpecialCam = true;
    cameras.specialSkillCam = &Spawn(R"({"VirtualCamera": {}})").Require<VirtualCamera>();
    MonsterController& acting = Acting(10, 5);
    for (const bool canRun : {true, false}) {
        State().canRun = canRun;
        OpenFight();
        // Puts the button in the state it would have before the cinematic, so the later check
        // tells restoring it from switching it on where running is not allowed.
        Fight().pauseBtn->SetActive(canRun);
        // The camera holds on the skill view while this flag is false; raising it below lets the
        // camera move on to the special view and the controls return.
        acting.isSpecialAtk = false;
        cameras.SpecialSkillCamera(true, acting, 0);
        RunFor(1);
        EXPECT_EQ(cameras.CurrentCamera(), CameraManager::SPECIAL_SKILL) << canRun;
        EXPECT_FALSE(Fight().pauseBtn->IsActive()) << canRun;
        acting.isSpecialAtk = true;
        RunFor(0.5);
        EXPECT_EQ(cameras.CurrentCamera(), CameraManager::SPECIAL_VIEW) << canRun;
        EXPECT_EQ(Fight().pauseBtn->IsActive(), canRun);
        EXPECT_TRUE(Fight().gameSpeedTextUI->GetObject().Parent()->IsActive()) << canRun;
    }
}

TEST_F(InGamePanelTest, TheSwapLessonWaitsForTheFifthMainQuestOnceTheCreatureHasStruck) {
    OtherData().tutSwap = true;
    Controller().playerIds = {{.id = 2, .level = 3, .uniqueID = 77}};
    Acting(10, 5).attackedCount = 1;
    // Quests 4 and 5 sit on either side of the threshold. The creature's one strike, set above,
    // meets the other condition in both passes.
    for (const auto& [quest, isTaught] : {std::pair(4, false), {5, true}}) {
        UserData().userQuest.currentMainQuestID = quest;
        Gui().tutBase->Hide();
        OpenFight();
        EXPECT_EQ(Gui().tutBase->targetButton.Get() == Fight().swapBtn.Get(), isTaught) << quest;
        EXPECT_EQ(Fight().swapTut->IsActive(), isTaught) << quest;
    }
}

TEST_F(InGamePanelTest, TheSpeedButtonCyclesAndRemembersTheSpeed) {
    OpenFight();
    // The argument counts from 1, so 3 picks the sprite at index 2. It is the last speed, and the
    // next press therefore wraps round to x1.
    Fight().ChangeBattleSpeed(3);
    EXPECT_EQ(Fight().gameSpeedImg->GetSprite(), Fight().fastForwardBtnSprites[2]);
    for (const auto& [speed, label] : {std::pair(1.0f, "x1"), {1.5f, "x1.5"}, {2.0f, "x2"}, {1.0f, "x1"}}) {
        Fight().OnClick_ChangeSpeedUI();
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(Fight().gameSpeedTextUI->Text(), label);
        EXPECT_EQ(Platform::Get().settings.GetFloat("battle_speed"), speed);
    }
}

TEST_F(InGamePanelTest, EnemyCardsShowFaintedWaitingAndFightingCreatures) {
    OpenFight();
    // The full line-up is here, and enemyIds2 holds those still waiting. Creature 1 is in neither
    // that list nor the field, so it shows as fainted; 2 waits and shows a ball; 3 is matched by
    // its unique id to the one fighting.
    Controller().enemyIds = {{.id = 10, .level = 4, .uniqueID = 1},
                             {.id = 16, .level = 2, .uniqueID = 2},
                             {.id = 2, .level = 1, .uniqueID = 3}};
    Controller().enemyIds2 = {{.id = 16, .level = 2, .uniqueID = 2}};
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(2, 1);
    MonsterController& fighting = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(2, stage));
    fighting.ResetMonsterData();
    // Id, level and unique id, in that order, the same as the third entry of the line-up.
    const std::array datas{2, 1, 3};
    fighting.LoadData(datas);
    Controller().allSelectedEnemyMonster = {&fighting};
    Fight().UpdateEnemyCard();

    const auto& cards = Fight().enemyCards;
    EXPECT_TRUE(cards[0]->diedPanel->IsActive());
    EXPECT_FALSE(cards[0]->iconPanel->IsActive());
    EXPECT_TRUE(cards[1]->iconPanel->IsActive());
    EXPECT_EQ(cards[1]->icon->GetSprite(), Root().BallImage(2, false));
    EXPECT_TRUE(cards[2]->selectedPanel->IsActive());
    EXPECT_EQ(cards[2]->icon->GetSprite(), AssetsSO::Instance()->GetMonsterAsset(2).icons.at(stage));
    // Levels are stored from 0 and shown from 1, so the stored 1 reads as 2.
    EXPECT_EQ(cards[2]->levelText->Text(), "Lv.2");
    for (int slot = 3; slot < 6; ++slot) EXPECT_FALSE(cards[slot]->IsActive()) << slot;

    // With the creature gone from both the field and the waiting list, its card must turn to
    // fainted.
    Controller().allSelectedEnemyMonster.clear();
    Controller().enemyIds2.clear();
    Fight().UpdateEnemyCard();
    EXPECT_TRUE(cards[2]->diedPanel->IsActive());
}

TEST_F(InGamePanelTest, EachBarsSegmentsAreColouredByItsOwnTableAndWriteTheirFactor) {
    const auto& bars = Fight().damageBonusGroup->damageBonusBar;
    for (int id = 0; id < 3; ++id) {
        // Set before opening, because opening the fight picks the bar by this id.
        TmpGameType::Current().battleDamageBonusBarID = id;
        OpenFight();
        ZKR::DamageBonusPanel& bar = *Fight().damageBonusPanel;
        ASSERT_EQ(&bar, bars[id]->tick.Get());
        EXPECT_EQ(bar.tickID, id);
        for (int segment = 0; segment < 5; ++segment) {
            const float factor = *ZKR::DamageBonusPanel::Multiplier(id, segment);
            // Comparing floats with == is sound here, since 1.25 and 1.5 have exact binary forms.
            const std::string colour = factor == 1.5f ? "red" : factor == 1.25f ? "yellow" : "blue";
            EXPECT_TRUE(bar.actives[segment].Id().ends_with(colour)) << id << ", " << segment;
            bar.OnTick_Event(segment);
            EXPECT_EQ(Controller().bonusDamage, factor);
            EXPECT_TRUE(bar.elements[segment]->IsActive());
            EXPECT_EQ(bar.allBar[segment]->GetSprite(), bar.actives[segment]);
        }
        // Stops this bar and closes the panel so that the next pass opens with another bar.
        bar.OnPauseAndHide();
        Screen().HideAttackPanel(0);
    }
}

TEST_F(InGamePanelTest, TheSweepLightsTheSegmentUnderTheCursorAndStrikesWithItsFactor) {
    TmpGameType::Current().battleDamageBonusBarID = 2;
    OpenFight();
    ZKR::DamageBonusPanel& bar = *Fight().damageBonusPanel;
    const Object& cursor = *bar.GetObject().Find("Cursor");
    int checked = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        const float x = cursor.LocalPosition().x;
        // Segments are 152 wide and the middle one, index 2, is centred on 0. A cursor at 100
        // gives 100 / 152 = 0.66, rounded to 1, so segment 3; its distance from that centre is 52,
        // within the 64 accepted below.
        const int segment = static_cast<int>(std::lround(x / 152)) + 2;
        // Within a frame's travel of a border either segment may be the one just reported.
        if (std::abs(x - (segment - 2) * 152.0f) > 76 - 12) continue;
        ++checked;
        EXPECT_TRUE(bar.elements[segment]->IsActive()) << "cursor at " << x;
        EXPECT_EQ(Controller().bonusDamage, *ZKR::DamageBonusPanel::Multiplier(2, segment)) << "cursor at " << x;
    }
    // Guards against a pass in which nearly every frame was skipped: 128 of each 152 units count,
    // about 126 of 150 frames at an even pace.
    EXPECT_GT(checked, 100);
    bar.OnPauseAndHide();
}

TEST_F(InGamePanelTest, ALitSegmentStaysLitWhenItIsReportedAgain) {
    OpenFight();
    ZKR::DamageBonusPanel& bar = *Fight().damageBonusPanel;
    // Stops the sweep, so that the reports made by hand are the ones that decide which segment is
    // lit.
    bar.OnPauseAndHide();
    bar.OnTick_Event(1);
    RunFor(0.5);
    bar.OnTick_Event(1);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bar.tweenAnims[1]->GetObject().LocalScale().x, ZKR::DamageBonusPanel::LIT_SCALE);
    // Moving on to another segment must shrink the old one to its normal size and drop its drawing
    // order while the new one rises.
    bar.OnTick_Event(2);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(bar.tweenAnims[1]->GetObject().LocalScale().x, 1);
    EXPECT_EQ(bar.tweenAnims[1]->sortOrder, ZKR::DamageBonusPanel::DIM_ORDER);
    EXPECT_EQ(bar.tweenAnims[2]->sortOrder, ZKR::DamageBonusPanel::LIT_ORDER);
}

TEST_F(InGamePanelTest, SkillButtonsChargeFillAndTurnReady) {
    MonsterController& acting = Acting(10, 120);
    OpenFight();
    acting.skill1Pow = 4;
    // 2 points of the 4 needed fill half the bar. SetUsedState makes the panel read the values
    // changed after opening.
    acting.cSkillPow = 2;
    MonsterSkillPanel& skill = *Fight().skill1Panel;
    skill.SetUsedState();
    EXPECT_FLOAT_EQ(skill.skillProgress->FillAmount(), 0.5f);
    EXPECT_TRUE(skill.usedObj->IsActive());

    // 5 points exceed the 4 needed, and the fill must stop at 1. The text shows the gain passed
    // in, not the total.
    acting.cSkillPow = 5;
    skill.InitSkillPointTxt(1.25f);
    EXPECT_EQ(skill.skillPointTxt->Text(), "+1.25");
    EXPECT_FALSE(skill.btn->IsInteractable());
    RunFor(1.4);
    EXPECT_TRUE(skill.unlockObj->IsActive());
    EXPECT_FLOAT_EQ(skill.skillProgress->FillAmount(), 1);
    EXPECT_TRUE(Fight().skill1_Effect);
    // Ready, but not before the next player action: this one went on the strike.
    EXPECT_FALSE(skill.btn->IsInteractable());
    RunFor(1.5);
    EXPECT_FALSE(Fight().attackPanel->IsActive());
}

TEST_F(InGamePanelTest, AChargingSkillOpensItsPopupOnlyWhereThereIsOne) {
    MonsterController& acting = Acting(10, 120);
    OpenFight();
    acting.skill1Pow = 4;
    acting.cSkillPow = 1;
    MonsterSkillPanel& skill = *Fight().skill1Panel;
    skill.SetUsedState();
    // Kept so that the popup can be put back after the press without one. Neither press may spend
    // the turn.
    const Ref<PopUpItem> popup = skill.adsPopup;
    skill.adsPopup = nullptr;
    skill.OnClick_Btn();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(Fight().IsAwaitingAction());

    skill.adsPopup = popup;
    skill.OnClick_Btn();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(Fight().IsAwaitingAction());
}

TEST_F(InGamePanelTest, TheFirstPicksEndInTheRoundsAfterTheirDelaysAndShowPauseOnlyWhereRunningIsAllowed) {
    int rounds = 0;
    TurnBaseEvent::OnChangeBattleState().Add([&] { ++rounds; });
    for (const bool canRun : {true, false}) {
        State().canRun = canRun;
        // One creature is missing, so a single pick completes the field and the rounds can begin.
        Controller().availableMonster = 1;
        Time::SetScale(2);
        Open();
        RunFor(3);
        Screen().ShowIngamePanel();
        RunFor(0.3);
        EXPECT_TRUE(Fight().cardPanel->IsActive());
        Screen().SelectMonster(UserData().unlockedMonsters.front()->uniqueID);
        EXPECT_FALSE(Fight().cardPanel->IsActive());
        RunFor(1.5);
        // The rounds start between 1.5 and 1.7 seconds after the pick, even at speed 2. The
        // counter carries over, so the second pass goes from 1 to 2.
        EXPECT_EQ(rounds, canRun ? 0 : 1);
        RunFor(0.2);
        EXPECT_EQ(rounds, canRun ? 1 : 2);
        EXPECT_EQ(Fight().pauseBtn->IsActive(), canRun);
    }
}

TEST_F(InGamePanelTest, TheFadeCoverCatchesTouchesFromTheFadeInToTheEndOfTheFadeOut) {
    Open();
    Image& cover = *Root().fadeImage;
    int done = 0;
    Root().DoFadeIn([&] { ++done; });
    EXPECT_TRUE(cover.touchTarget);
    RunFor(0.8);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(cover.GetColor().a, 1);
    Root().DoFadeOut([&] { ++done; });
    // Halfway through the fade-out the cover is still partly visible and must still hold touches
    // back; it lets go once the fade has ended.
    RunFor(0.4);
    EXPECT_TRUE(cover.touchTarget);
    RunFor(0.4);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(cover.GetColor().a, 0);
    EXPECT_FALSE(cover.touchTarget);
}

TEST_F(InGamePanelTest, TheFirstStrikesPointerComesOnlyWhileTheTurnStillWaits) {
    OtherData().firstBattle = true;
    for (const bool strikesAtOnce : {false, true}) {
        Gui().tutBase->Hide();
        // Cleared so that the second pass again counts as the first strike; the pointer left by
        // the previous pass is hidden for the same reason.
        Fight().isFirstStrike = false;
        OpenFight();
        // Strikes before the pointer's delay is over, so the pointer finds the turn already used
        // and must stay away.
        if (strikesAtOnce) Fight().OnClick_NormalAtk();
        RunFor(0.5);
        EXPECT_EQ(Gui().tutBase->targetButton.Get() == Fight().attackTutBtn.Get(), !strikesAtOnce);
    }
}

TEST_F(InGamePanelTest, TheFirstBattleHoldsBackOnlyTheSuperCritLesson) {
    OtherData().firstBattle = true;
    OtherData().tutSpeedUpGame = true;
    for (const bool isSuperCritDue : {true, false}) {
        OtherData().tutSuperCrit = isSuperCritDue;
        Gui().tutBase->Hide();
        Fight().isFirstStrike = false;
        OpenFight();
        EXPECT_NE(Gui().tutBase->targetButton.Get(), Fight().attackAdsBtn.Get()) << isSuperCritDue;
        // A super crit lesson that is due keeps the speed lesson back as well, even though it is
        // not shown itself. The pointer to the first strike comes in both passes.
        EXPECT_EQ(Fight().changeBattleSpeedTut->IsActive(), !isSuperCritDue) << isSuperCritDue;
        RunFor(0.5);
        EXPECT_EQ(Gui().tutBase->targetButton.Get(), Fight().attackTutBtn.Get()) << isSuperCritDue;
    }
}

TEST_F(InGamePanelTest, AnotherPickIsAskedForOnlyWhileACreatureIsMissingAndOneIsLeftToSend) {
    const struct {
        int missing;
        int reserves;
        bool asksAgain;
    } cases[] = {{2, 2, true}, {2, 0, false}, {1, 2, false}};
    // A pick fills one place. With 2 missing, one stays open and the reserve decides whether to
    // ask again; with 1 missing, the field is complete whatever the reserve holds.
    for (const auto& [missing, reserves, asksAgain] : cases) {
        Controller().availableMonster = missing;
        Controller().playerIds.assign(reserves, {.id = 2, .level = 3, .uniqueID = 77});
        OpenFight();
        Screen().SelectMonster(77);
        RunFor(1.1);
        EXPECT_EQ(Fight().cardPanel->IsActive(), asksAgain) << missing << " missing, " << reserves << " left";
    }
}

TEST_F(InGamePanelTest, TheSkillLessonComesInSingleBattlesOnceTheSpeedLessonIsDone) {
    MonsterController& acting = Acting(10, 120);
    acting.canUseSkill_1 = true;
    const struct {
        ZKR::BattleController::BattleType type;
        bool isSpeedLessonDue;
        bool isTaught;
    } cases[] = {{ZKR::BattleController::BattleType::Single, false, true},
                 {ZKR::BattleController::BattleType::Double, false, false},
                 {ZKR::BattleController::BattleType::Single, true, false}};
    for (const auto& [type, isSpeedLessonDue, isTaught] : cases) {
        // Set again in each pass, because finishing the lesson clears it.
        OtherData().tutSkill = true;
        OtherData().tutSpeedUpGame = isSpeedLessonDue;
        Controller().battleType = type;
        Gui().tutBase->Hide();
        OpenFight();
        // Opens the first skill and keeps the second locked; the lesson's pointer follows within
        // 0.4 seconds.
        Fight().SetLockingStatus(true, false, acting.skillID_1, acting.skillID_2);
        RunFor(0.4);
        EXPECT_EQ(Gui().tutBase->targetButton.Get() == Fight().skill1Panel->btn.Get(), isTaught);
        EXPECT_EQ(Fight().targetBtn->IsActive(), type == ZKR::BattleController::BattleType::Double);
        if (!isTaught) continue;
        EXPECT_FALSE(Fight().attackBtn->IsInteractable());
        // The strike is locked during the lesson, and pressing the highlighted button is what
        // marks the lesson as done and frees it.
        Gui().tutBase->OnClick_ButtonForcus();
        EXPECT_FALSE(OtherData().tutSkill);
        EXPECT_TRUE(Fight().attackBtn->IsInteractable());
    }
}

}  // namespace
}  // namespace vx
