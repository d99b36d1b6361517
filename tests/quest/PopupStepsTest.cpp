/*
 * Checks steps that show a popup at the end of a fight or a talk and hold the next stage back
 * until the player closes it. PopupOf builds the popup with a close button bound to the operation
 * of the step under test, LoadPopupStep puts it into the step as its canvas, and Close raises the
 * button's click. Progress is saved when the popup opens, so Saved reads 1 while Shown still reads
 * 0.
 */
#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "map/screens/MapScreen.h"
#include "quest/StoryStepTest.h"
#include "quest/dialogue/BarkUI.h"
#include "quest/steps/Quest11LearnBreakingSkillStep.h"
#include "quest/steps/Quest12LearnSwimStep.h"
#include "quest/steps/Quest16LearnTPStep.h"
#include "quest/steps/Quest7ClearGymStep.h"
#include "ui/home/BottomPanel.h"
#include "ui/home/TutBase.h"
#include "world/creation/CharacterView.h"

namespace vx {
namespace {

/// The popup with its button bound to the step's close operation.
std::string PopupOf(std::string_view type) {
    // A type with neither prefix gets the badge operation, so Quest11LearnBreakingSkillStep closes
    // through OnButton_CloseBadgePopup just as the gyms do.
    const std::string_view close = type.starts_with("Quest12")   ? "OnButton_CloseSwimPopup"
                                   : type.starts_with("Quest16") ? "OnButton_CloseTeleport"
                                                                 : "OnButton_CloseBadgePopup";
    return fmt::format(
        R"({{"name": "Popup", "active": false, "children": [{{"name": "Close", "Button": {{"onClick": "{}"}}}}]}})",
        close);
}

class PopupStepsTest : public StoryStepTest {
protected:
    // The comma is added only when there are extra fields; with none, the canvas entry must stand
    // alone to keep the JSON valid.
    void LoadPopupStep(std::string_view type, std::string_view stages = "{}, {}", std::string_view fields = "") {
        Load(StepOf(type, std::string(R"("canvas": "Popup")") + (fields.empty() ? "" : ", ") + std::string(fields),
                    stages, PopupOf(type)));
    }
    /// Taps the popup's button.
    void Close() const { Child("Popup").Find("Close")->Require<Button>().onClick.Raise(); }
    bool PopupShown() const { return Child("Popup").IsActive(); }
    static int PreviewShown() { return static_cast<int>(Scene().characterView->root->ChildCount()); }
};

TEST_F(PopupStepsTest, AGymWinPutsItsBadgeInTheBagAndOnThePreviewAndTheNextStageWaitsForTheClose) {
    for (const auto& [type, badge] : std::vector<std::pair<std::string_view, int>>{{"Quest7ClearGymStep", 0},
                                                                                   {"Quest10ClearTheGym", 1},
                                                                                   {"Quest15FightDrStep", 2},
                                                                                   {"Quest23ClearTheGym", 3}}) {
        // Each pass starts from an empty story but keeps the bag, so the badges 0 to 3 pile up to
        // the four counted after the loop.
        story->mainQuests.clear();
        LoadPopupStep(type);
        auto& gym = As<Quest7ClearGymStep>();
        EXPECT_EQ(gym.BadgeID(), badge);
        gym.OnCompleteFight();
        EXPECT_TRUE(BagData().HasBadges(badge)) << type;
        EXPECT_TRUE(PopupShown()) << type;
        EXPECT_GT(PreviewShown(), 0) << type;
        EXPECT_EQ(Saved(), 1) << type;
        EXPECT_EQ(Shown(), 0) << type;

        Close();
        // Closing does not switch the stage within the click; the step takes a frame to show what
        // follows.
        Step();
        EXPECT_FALSE(PopupShown()) << type;
        EXPECT_EQ(PreviewShown(), 0) << type;
        EXPECT_EQ(Shown(), 1) << type;
        Current().GetObject().DestroyNow();
    }
    EXPECT_EQ(BagData().badges.size(), 4);
}

TEST_F(PopupStepsTest, AQuitWithTheBadgeUpResumesAfterItWithTheBadgeHeldOnce) {
    LoadPopupStep("Quest15FightDrStep");
    As<Quest7ClearGymStep>().OnCompleteFight();
    Restart();
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(PopupShown());
    // Comparing the whole list also catches a badge added a second time on resuming, which a check
    // for mere possession would miss.
    EXPECT_EQ(BagData().badges, std::vector<int>{2});
}

TEST_F(PopupStepsTest, AnAbilityIsOnWhileItsPopupIsStillOpen) {
    LoadPopupStep("Quest11LearnBreakingSkillStep");
    As<Quest11LearnBreakingSkillStep>().OnCompleteTalk();
    // The ability is granted by the end of the talk and not by the close, so quitting with the
    // popup open does not cost it.
    EXPECT_TRUE(UserData().canBreaking);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Shown(), 0);
    Close();
    Step();
    EXPECT_EQ(Shown(), 1);

    Current().GetObject().DestroyNow();
    story->mainQuests.clear();
    LoadPopupStep("Quest12LearnSwimStep");
    As<Quest12LearnSwimStep>().OnCompleteTalk();
    EXPECT_TRUE(UserData().canSurfing);
    Close();
    Step();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(PopupStepsTest, TheTeleportLessonUnlocksTheMapAndSpeaksOnlyOnceTheHomeScreenIsBack) {
    LoadPopupStep(
        "Quest16LearnTPStep",
        R"({}, {"onComponentEventStart": "ShowTutTeleport"}, {"onComponentEventStart": "OnCompleteTeleport"})",
        R"("dialogContent": ["Quest_16_After"])");
    auto& lesson = As<Quest16LearnTPStep>();
    lesson.OnCompleteTalk();
    EXPECT_TRUE(PopupShown());
    // Unlike the two abilities above, teleporting is granted by the close.
    EXPECT_FALSE(UserData().canTeleporting);
    Close();
    Step();
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(UserData().canTeleporting);
    EXPECT_TRUE(OtherData().showMapBtn);
    EXPECT_EQ(Gui().tutBase->targetButton.Get(), Gui().bottomPanel->btnMap.Get());

    Gui().bottomPanel->OnClick_MapBtn();
    RunFor(1);
    ASSERT_TRUE(Gui().mapScreen && Gui().mapScreen->IsActive());
    // The jump itself leaves the map screen; the lines wait for the home screen.
    lesson.OnClickTeleport();
    EXPECT_EQ(Shown(), 2);
    RunFor(1);
    // The stage has moved on, but a full second on the map side starts no dialogue; the sequence
    // begins after ShowHomeScreen.
    EXPECT_FALSE(Bark().IsSequenceRunning());
    Gui().ShowHomeScreen();
    RunFor(1);
    EXPECT_TRUE(Bark().IsSequenceRunning());
    ReadDialogue();
    EXPECT_TRUE(MovedOn());
    EXPECT_TRUE(OtherData().showMapBtn);
}

}  // namespace
}  // namespace vx
