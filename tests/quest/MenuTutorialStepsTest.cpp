/*
 * Plays story steps that teach a menu, each built from a small JSON template, and checks where the
 * pointing hand leads the player. The tests compare two counters: Saved is the progress on record,
 * Shown is the stage on screen, and Saved may run ahead while a shot or a menu is still up. Lesson
 * taps go through the hand's own button, so a lesson that points at the wrong place fails to
 * advance. A step's last stage is followed by MovedOn, which tells that the story has left the
 * step.
 */
#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/canvas/Button.h"
#include "quest/StoryStepTest.h"
#include "quest/steps/Quest13FishingStep.h"
#include "quest/steps/Quest13LearnFishingStep.h"
#include "quest/steps/Quest2FightMonsterStep.h"
#include "quest/steps/Quest4TrainerFightStep.h"
#include "quest/steps/Quest5ShopFoodStep.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/TutBase.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

using testing::ElementsAre;

class MenuTutorialStepsTest : public StoryStepTest {
protected:
    // The overlay must be active as well as aimed, so a target still set on a hidden overlay does
    // not count as pointing.
    static bool PointsAt(const Ref<Button>& button) {
        return Gui().tutBase->IsActive() && Gui().tutBase->targetButton.Get() == button.Get();
    }
    static bool TouchesBlocked() { return Gui().dontClickPanel->IsActive(); }
    /// Taps what the hand points at, as a player would.
    void TapPointed() {
        Gui().tutBase->OnClick_ButtonForcus();
        RunFor(1);
    }
};

TEST_F(MenuTutorialStepsTest, TheGuidesMapIsHandedOverAndItsButtonShownASecondLaterWhileTouchesWait) {
    Load(StepOf("Quest2FightMonsterStep"));
    As<Quest2FightMonsterStep>().OnCompleteTalk();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(BagData().CountOf(Quest2FightMonsterStep::MAP_ITEM), 1);
    EXPECT_EQ(RewardRows().size(), 1);
    EXPECT_TRUE(TouchesBlocked());
    // Saved with the stage, so that a quit within the second keeps the button.
    EXPECT_TRUE(OtherData().showMapBtn);
    EXPECT_FALSE(PointsAt(Gui().bottomPanel->btnMap));

    // Just past the second that the button waits; the checks before this line see the state inside
    // that second.
    RunFor(1.1);
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnMap));
    EXPECT_TRUE(Gui().bottomPanel->btnMap->IsActive());
    As<Quest2FightMonsterStep>().OnCompleteFight();
    EXPECT_TRUE(MovedOn());
}

class ThievesTest : public MenuTutorialStepsTest {
protected:
    // Three stages, of which the last starts the bicycle lesson through ShowBikeTut. The intro
    // shot starts inactive and calls OnCompleteCameraIntroSequence when it is over. A progress of
    // 1 opens after the first win, 2 in the lesson itself.
    void LoadThieves(int progress = 0) {
        Load(StepOf("Quest4TrainerFightStep", R"("cameraIntro": "Shot", "bike": "Bike")",
                    R"({}, {}, {"onComponentEventStart": "ShowBikeTut"})",
                    R"({"name": "Bike"}, {"name": "Shot", "active": false, "CameraQuest4Controller": {
                          "virtualCam": "Shot/Cam", "onCompleteCamera": "OnCompleteCameraIntroSequence"},
                        "children": [{"name": "Cam", "VirtualCamera": {}}]})"),
             progress);
    }
    Quest4TrainerFightStep& Thieves() const { return As<Quest4TrainerFightStep>(); }
    // The bicycle must already be in the bag, since the entry is dereferenced unchecked.
    static double BikeHoursLeft() {
        return (BagData().GetEquipment(Quest4TrainerFightStep::BIKE_EQUIPMENT)->expiredDate - RealTimeCounter::Now())
            .TotalHours();
    }
};

TEST_F(ThievesTest, AStarterThatCanEvolveIsPointedAtTheUpgradeButtonOnceEver) {
    LoadThieves();
    EXPECT_FALSE(OtherData().tutEvo);
    EXPECT_TRUE(TouchesBlocked());
    RunFor(0.4);
    EXPECT_FALSE(TouchesBlocked());
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnUpgrade));

    Gui().tutBase->Hide();
    // The hand is hidden first, so that pointing at the upgrade button after the restart could
    // only come from the lesson running a second time.
    Restart();
    RunFor(0.4);
    EXPECT_FALSE(PointsAt(Gui().bottomPanel->btnUpgrade));
}

TEST_F(ThievesTest, TheFirstWinIsShownAfterTheShotAndTheSecondLendsTheBicycleOrAddsToItsTime) {
    LoadThieves();
    Thieves().OnCompleteFight1();
    // The win is on record at once while the old stage stays on screen, so a quit during the shot
    // does not lose it.
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(Shown(), 0);
    RunFor(6);
    EXPECT_EQ(Shown(), 1);

    // Ten hours are left on a bicycle already held, and the second win lends 72 more: 10 + 72 =
    // 82, so the loan is added to the remaining time and does not replace it.
    BagData().AddEquipment(Quest4TrainerFightStep::BIKE_EQUIPMENT, true, TimeSpan::FromHours(10));
    Thieves().OnCompleteFight2();
    EXPECT_FALSE(Child("Bike").IsActive());
    EXPECT_NEAR(BikeHoursLeft(), 82, 0.1);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(RewardRows().empty());
}

TEST_F(ThievesTest, APermanentBicycleStaysPermanent) {
    BagData().AddEquipment(Quest4TrainerFightStep::BIKE_EQUIPMENT);
    LoadThieves(1);
    Thieves().OnCompleteFight2();
    EXPECT_TRUE(BagData().IsOwnEquipment(Quest4TrainerFightStep::BIKE_EQUIPMENT));
}

TEST_F(ThievesTest, LeavingTheBagWithoutTheBicycleStartsItsLessonAgainAndTheTapEndsIt) {
    // With the upgrade lesson marked as done, the hand is free for the bag; otherwise both lessons
    // could claim it in this step.
    OtherData().tutEvo = false;
    BagData().AddEquipment(Quest4TrainerFightStep::BIKE_EQUIPMENT, true, TimeSpan::FromHours(72));
    LoadThieves(2);
    EXPECT_TRUE(OtherData().showBagBtn);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnBag));

    Gui().ShowBagScreen();
    RunFor(1);
    Gui().ShowHomeScreen();
    RunFor(1);
    EXPECT_EQ(Saved(), 2);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnBag));

    // Into the bag, to the equipment and the bicycle's card, and home.
    for (int tap = 0; tap < 4 && Saved() == 2; ++tap) TapPointed();
    // The stages are 0 to 2, so a saved 3 lies past the last one. The screen stays on stage 2
    // until the tap on the home button completes the step.
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnHome));
    TapPointed();
    EXPECT_TRUE(MovedOn());
}

TEST_F(MenuTutorialStepsTest, TheShopLessonSavesEachTapAndShowsWhatFollowsBackHome) {
    Load(StepOf("Quest5ShopFoodStep", "", R"({}, {}, {"onComponentEventStart": "OnShowTutShopIAPScreen"})"));
    auto& shop = As<Quest5ShopFoodStep>();
    shop.OnCompleteTalk1();
    EXPECT_EQ(Shown(), 1);

    shop.OnCompleteTalk2();
    Gui().ShowShopScreen();
    RunFor(1);
    shop.OnCompleteBuyShop();
    // The purchase is saved while the shop is still open, and the next stage appears when the shop
    // is closed.
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(Shown(), 1);
    shop.OnCloseBuyShop();
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(OtherData().showShopIAPBtn);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnShop));

    // Back home without opening the box: the lesson starts again.
    Gui().bottomPanel->OnClick_ShopBtn();
    RunFor(1);
    Gui().ShowHomeScreen();
    RunFor(1);
    EXPECT_EQ(Saved(), 2);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnShop));

    // To the box tab and the free box, which the tap opens; home shows what follows.
    for (int tap = 0; tap < 4 && Saved() == 2; ++tap) TapPointed();
    EXPECT_EQ(Saved(), 3);
    Gui().ShowHomeScreen();
    EXPECT_TRUE(MovedOn());
}

TEST_F(MenuTutorialStepsTest, TheRodIsLentForItsMinutesAndFoundInTheBag) {
    Load(StepOf("Quest13LearnFishingStep", "", R"({}, {"onComponentEventStart": "OnShowTutRod"})"));
    As<Quest13LearnFishingStep>().OnCompleteFight();
    EXPECT_THAT(RewardRows(), ElementsAre("17 Days 720 Mins"));
    const auto rod = BagData().GetEquipment(Quest13LearnFishingStep::ROD_EQUIPMENT);
    ASSERT_TRUE(rod);
    EXPECT_TRUE(rod->haveExpired);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnBag));

    Continue();
    TapPointed();
    // The hand goes on to the equipment tab and then to the rod's card.
    for (int tap = 0; tap < 3 && Saved() == 1; ++tap) TapPointed();
    EXPECT_EQ(Saved(), 2);
    EXPECT_TRUE(PointsAt(Gui().bottomPanel->btnHome));
    TapPointed();
    EXPECT_TRUE(MovedOn());
}

TEST_F(MenuTutorialStepsTest, TheFishingArrowLeadsToTheSpotAndOnlyAWonFightEndsTheStep) {
    // The spot is placed 6 units from the player along negative z, so the direction to it is (0,
    // 0, -6), which normalises to the (0, 0, -1) expected of the arrow.
    const Vec3 player = Scene().player->Position();
    Load(StepOf("Quest13FishingStep", R"("arrowTut": "Arrow", "fishingPosition": "Spot")",
                R"({"onComponentEventStart": ["OnStartQuest", {"target": "Arrow", "call": "SetActive", "arg": true}]})",
                fmt::format(R"({{"name": "Arrow", "active": false}}, {{"name": "Spot", "position": [{}, {}, {}]}})",
                            player.x, player.y, player.z - 6)));
    Step();
    ASSERT_TRUE(Child("Arrow").IsActive());
    EXPECT_THAT(Child("Arrow").Forward(), IsNear(Vec3(0, 0, -1)));
    // The end of fishing alone leaves the stage as it was; the win callback is what completes the
    // step.
    As<Quest13FishingStep>().OnEndFishing();
    EXPECT_EQ(Shown(), 0);
    As<Quest13FishingStep>().OnWinFishingCallback();
    EXPECT_TRUE(MovedOn());
}

}  // namespace
}  // namespace vx
