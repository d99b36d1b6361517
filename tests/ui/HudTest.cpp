/*
 * Checks what the home screen draws and reads while the game runs: the money count, the arrow to
 * markers, touch input, and the icons and toasts that fly and vanish. Small canvases are spawned
 * from JSON where the scene has nothing suitable, with components finding their partners by object
 * name. Most effects are tested at two moments, one shortly before they should end and one after.
 * Objects from the pool are asked whether they are still spawned, since being returned does not
 * destroy them.
 */
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "ui/GameplayTest.h"
#include "ui/WorldCover.h"
#include "ui/home/GameMoney.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/TopPanel.h"
#include "ui/input/FixedTouchField.h"
#include "ui/input/RunningInput.h"
#include "ui/markers/OffscreenMarker.h"
#include "ui/markers/WorldToastPanel.h"
#include "ui/rewards/AppearEffectGUI.h"
#include "ui/rewards/CollectionMover.h"
#include "ui/rewards/CollectionPanel.h"
#include "ui/rewards/ReceiveItem.h"

namespace vx {

using HudTest = GameplayTest;

// Two frames into the count from 1000 down to 900 the label must lie strictly between the two,
// which rules out both a label that has not moved and one that jumped to the end.
TEST_F(HudTest, ACountStartsWhereTheLastOneEnded) {
    const Label& coins = *Gui().topPanel->GetObject().GetInChildren<GameMoney>()->amount;
    UserData().AddCoin(1000, "");
    Step(5);
    UserData().AddCoin(-100, "");
    Step(2);
    EXPECT_THAT(std::stoi(coins.Text()), testing::AllOf(testing::Gt(900), testing::Lt(1000)));

    // A count that was cut short must not overwrite the balance read on the next showing.
    Gui().TempDisableTopMenu();
    // Added while the bar is hidden, so the label has to pick it up when the bar returns: 1000 -
    // 100 + 5 = 905.
    UserData().AddCoin(5, "");
    Gui().ResumeTopMenu();
    RunFor(1);
    EXPECT_EQ(coins.Text(), "905");
}

TEST_F(HudTest, TheArrowFollowsTheFirstLiveMarkerUnlessTheWorldIsCovered) {
    const Object& arrow = *Gui().homeScreen->indicator;
    // Compared on the screen, where the arrow is drawn, with a tolerance of one unit; the depth is
    // dropped.
    const auto isOver = [&](const Object& goal) {
        return arrow.IsActive() &&
               glm::distance(Vec2(arrow.Position()), Vec2(Camera::Main()->WorldToScreen(goal.Position()))) < 1;
    };
    Object& first = Spawn(R"({"position": [1, 0, 0], "OffscreenMarker": {}})");
    Object& second = Spawn(R"({"position": [-30, 0, 2], "OffscreenMarker": {}})");
    Step(2);
    EXPECT_TRUE(isOver(first));
    first.Destroy();
    Step(2);
    EXPECT_TRUE(isOver(second));
    WorldCover::SetMarkersShown(false);
    EXPECT_FALSE(arrow.IsActive());

    // With the world's camera switched off, allowing markers again must not bring the arrow back.
    Camera::Main()->SetActive(false);
    WorldCover::SetMarkersShown(true);
    Step();
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(HudTest, TheJoystickGivesInputOnlyWhileTheScreenIsUp) {
    Pull({200, 400}, {200, 600});
    EXPECT_THAT(Gui().homeScreen->PlayerInput(), IsNear(FORWARD));
    EXPECT_TRUE(Scene().HasInput());
    // The finger is still down and no frame runs in between, so it is the change of screen itself
    // that has to cut the input off.
    Gui().ShowNonScreen();
    EXPECT_FALSE(Scene().HasInput());
}

TEST_F(HudTest, ATouchFieldMeasuresEachFramesDrag) {
    // The high sort order puts the pad above the home screen's own controls, so that the touches
    // reach it. Both components sit on one object, and "." points the input at the field beside
    // it.
    Object& pad =
        Spawn(
            R"({"Canvas": {"sortOrder": 99}, "children": [{"FixedTouchField": {}, "RunningInput": {"fixedTouchField": "."}}]})")
            .Child(0);
    const auto& field = pad.Require<FixedTouchField>();
    auto& steering = pad.Require<RunningInput>();
    Pull({100, 400}, {300, 400}, 2);
    steering.UpdateInput();
    EXPECT_THAT(field.TouchDist(), IsNear(Vec2(10, 0)));
    // The steering multiplies the frame's drag of 10 by 5 and by the length of a frame.
    EXPECT_NEAR(steering.DistanceX(), 10 * 5 * FRAME, 1e-3);
    // Lifting the finger clears the current drag at once but keeps the last one readable.
    Up({300, 400});
    EXPECT_EQ(field.TouchDist(), Vec2(0));
    EXPECT_THAT(field.LastTouchDist(), IsNear(Vec2(10, 0)));
}

TEST_F(HudTest, FlyingThingsArriveAndGoAway) {
    Gui().homeScreen->ShowMonster(10, 0);
    const Object& flyOut = Gui().homeScreen->receiveItem->GetObject().Child(0);
    WorldToastPanel& toast = Pool::Spawn(Template<WorldToastPanel>("effects/toast"));
    toast.Show("12");
    Object& canvas = Spawn(R"({"Canvas": {}, "CollectionPanel": {"coin": {"target": "Counter", "items": ["Coin"]}},
        "AppearEffectGUI": {"components": ["Card"]}, "children": [
        {"name": "Counter", "RectTransform": {"size": 9, "at": [300, 800]}}, {"name": "Coin", "active": false},
        {"name": "Card", "RectTransform": {"size": 9, "at": [0, 40]}, "CanvasGroup": {}}]})");
    canvas.Require<CollectionPanel>().ShowCoin({100, 100, 0});
    const Object& coin = *canvas.Find("Coin");
    const auto& card = canvas.Find("Card")->Require<RectTransform>();
    // The card's own place is y = 40. It is set 100 lower as soon as it is spawned, and rises back
    // from there.
    EXPECT_EQ(card.AnchoredPosition().y, -60);

    RunFor(0.9);
    EXPECT_TRUE(flyOut.IsActive() && toast.IsActive() && coin.IsActive());
    RunFor(0.8);
    // At 1.7 seconds the fly-out and the toast are back in the pool, whereas the coin belongs to
    // the canvas and is only switched off, resting on the counter.
    EXPECT_FALSE(Pool::IsSpawned(flyOut) || Pool::IsSpawned(toast.GetObject()) || coin.IsActive());
    EXPECT_THAT(coin.Position(), IsNear(canvas.Find("Counter")->Position()));
    EXPECT_EQ(card.AnchoredPosition().y, 40);
}

// Three icons are on hand but only two coins are given, so the second has to fly and the third
// must stay hidden in each frame. The limit of 400 frames keeps a handful that never returns from
// hanging the test; the last expectation then fails.
TEST_F(HudTest, AHandfulFliesNoMoreIconsThanCoinsAndReturnsToThePool) {
    Object& canvas =
        Spawn(R"({"Canvas": {}, "children": [{"name": "Counter", "RectTransform": {"size": 9, "at": [300, 800]}}]})");
    Object& handful = Pool::Spawn(MakeTemplate(R"({"CollectionMover": {"collections": ["A", "B", "C"]}, "children": [
        {"name": "A", "active": false, "Image": {}}, {"name": "B", "active": false, "Image": {}},
        {"name": "C", "active": false, "Image": {}}]})"),
                                  &canvas);
    const Object &second = *handful.Find("B"), &third = *handful.Find("C");
    handful.Require<CollectionMover>().Show(Asset<Sprite>("ui/icons/coin"), {100, 100}, *canvas.Find("Counter"), 2);
    bool hasSecondFlown = false;
    for (int frame = 0; frame < 400 && Pool::IsSpawned(handful); ++frame) {
        hasSecondFlown |= second.IsActive();
        EXPECT_FALSE(third.IsActive());
        Step();
    }
    EXPECT_TRUE(hasSecondFlown);
    EXPECT_FALSE(Pool::IsSpawned(handful));
}

TEST_F(HudTest, CongratulationsCanBeDismissedAfterTwoSecondsEvenWhilePaused) {
    // Scaled time stands still, so the two seconds must be counted in real frame time. The checks
    // at 1.9 and 2.1 seconds enclose the moment.
    Time::SetScale(0);
    Object& panel = Spawn(R"({"Canvas": {}, "CongratulationPanel": {"tapBtn": "Tap", "drawImage": "View"}, "children": [
        {"name": "Tap"},
        {"name": "View", "TextureView": {}, "FixedTouchField": {}, "RotatePanel": {"inputField": "."}}]})");
    RunFor(1.9);
    EXPECT_FALSE(panel.Find("Tap")->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(panel.Find("Tap")->IsActive());
}

}  // namespace vx
