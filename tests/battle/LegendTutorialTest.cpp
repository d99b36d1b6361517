/*
 * Drives a battle tutorial overlay by calling its show and click handlers directly, then checks
 * the flags, visibility and damage factor they leave behind. Each strike prompt is shown and
 * clicked away, and the skill prompt is answered through the button that tutBase puts in focus.
 * The sweep test hands segments to a TickLegendTut child, which sets bonusDamage on the overlay.
 */
#include "battle/BattleScreenTest.h"
#include "battle/ui/BattleLegendTut.h"
#include "battle/ui/TickLegendTut.h"
#include "engine/canvas/Button.h"
#include "engine/scene/Template.h"
#include "ui/home/TutBase.h"

namespace vx {
namespace {

class LegendTutorialTest : public BattleScreenTest {
protected:
    LegendTutorialTest()
        : tutorial(Template<BattleLegendTut>("ui/battle/legend_tutorial").Instantiate(&Gui().GetObject())) {}

    BattleLegendTut& tutorial;
};

TEST_F(LegendTutorialTest, TwoStrikesAndThenTheSkillAreCountedOnceEach) {
    const auto flags = [&] {
        return std::vector{tutorial.isStrikeClicked, tutorial.isStrikeClicked_2, tutorial.isSkill1Clicked};
    };
    // The third round expects the same flags as the second: an extra strike changes no flag but
    // still closes the prompt.
    for (const auto& expected : {std::vector{true, false, false}, {true, true, false}, {true, true, false}}) {
        tutorial.ShowTutStrike();
        EXPECT_TRUE(tutorial.battleLegendTutUI->IsActive());
        tutorial.OnClick_Strike();
        EXPECT_EQ(flags(), expected);
        EXPECT_FALSE(tutorial.battleLegendTutUI->IsActive());
    }
    tutorial.ShowTutSkill();
    EXPECT_TRUE(tutorial.skill1Btn->IsInteractable());
    EXPECT_EQ(tutorial.tutBase->targetButton.Get(), tutorial.skill1Btn.Get());
    tutorial.tutBase->OnClick_ButtonForcus();
    EXPECT_EQ(flags(), (std::vector{true, true, true}));
    EXPECT_FALSE(tutorial.IsActive());
    EXPECT_FALSE(tutorial.tutBase->IsActive());
}

TEST_F(LegendTutorialTest, TheSweepHandsTheFirstTablesFactorToTheOverlayAndStopsWithTheStrike) {
    tutorial.ShowTutStrike();
    TickLegendTut& bar = *tutorial.GetObject().GetInChildren<TickLegendTut>();
    // The factor climbs from 1 at segment 0 to 1.5 at segment 2 and is back at 1 by segment 4.
    for (const auto& [segment, factor] :
         {std::pair(0, 1.0f), {1, 1.25f}, {2, 1.5f}, {3, 1.25f}, {4, 1.0f}, {7, 1.5f}}) {
        bar.GetBonusDamageLegendBattle(segment);
        EXPECT_EQ(tutorial.bonusDamage, factor) << segment;
    }
    RunFor(0.3);
    tutorial.OnClick_Strike();
    const float struck = tutorial.bonusDamage;
    // If the sweep were still running, this wait would give it time to move the factor.
    RunFor(1.5);
    EXPECT_EQ(tutorial.bonusDamage, struck);
}

}  // namespace
}  // namespace vx
