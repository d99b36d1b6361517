/*
 * Follows the battle log through its queue of lines and its two slots. New lines enter the lower
 * slot, push an older one to the upper and fade by themselves, while two flags tell which slots
 * are free. The tests advance time between calls and compare the slots as a short string, such as
 * UL for an older line above a newer one.
 */
#include "battle/BattleScreenTest.h"
#include "battle/creature/MonsterController.h"
#include "battle/turns/TurnBasedManager.h"
#include "engine/text/Label.h"
#include "quest/dialogue/BattleBarkUI.h"
#include "ui/panels/Notify.h"

namespace vx {
namespace {

class BattleBarkUITest : public BattleScreenTest {
protected:
    BattleBarkUITest() { OpenFight(); }

    static BattleBarkUI& Log() { return *BattleBarkUI::Instance(); }
    static std::string TextOf(const BattleBarkUI::Line& line) {
        // The label is the first child of the panel's first child, so a change to that layout
        // breaks this lookup.
        return line.panel->GetObject().Child(0).Child(0).Require<Label>().Text();
    }
    /// Where each line is, oldest first: U for the upper slot, L for the lower, - for neither.
    static std::string Places() {
        std::string places;
        for (const BattleBarkUI::Line& line : Log().notifyQueue) {
            const Object* parent = line.panel->GetObject().Parent();
            places += parent == Log().posList[0].Get() ? 'U' : parent == Log().posList[1].Get() ? 'L' : '-';
        }
        return places;
    }
    static bool SlotsAreFree() { return Log().isFirstPosValid && Log().isSecondPosValid; }
};

TEST_F(BattleBarkUITest, ALineTypesInTheLowerSlotAndFadesAMomentAfterwards) {
    BattleBarkUI::Show("DodgeDescription", {"Pip"});
    // A line has its slot as soon as Show returns; only the typing takes time.
    EXPECT_EQ(Places(), "L");
    RunFor(0.5);
    ASSERT_EQ(Log().notifyQueue.size(), 1u);
    EXPECT_EQ(TextOf(Log().notifyQueue[0]), "Pip dodged!");
    EXPECT_FALSE(BattleBarkUI::IsEmpty());
    // 1.2 seconds after Show the line has been typed, has faded and has freed its slot.
    RunFor(0.7);
    EXPECT_TRUE(BattleBarkUI::IsEmpty());
    EXPECT_TRUE(SlotsAreFree());
}

TEST_F(BattleBarkUITest, ANewerLinePushesTheOlderUpAndAThirdPushesTheOldestOut) {
    BattleBarkUI::Show("monsterTurn", {"Pip"});
    BattleBarkUI::Show("DodgeDescription", {"Bo"});
    RunFor(0.35);
    EXPECT_EQ(Places(), "UL");
    BattleBarkUI::Show("CritDescription", {"Mo"});
    RunFor(0.35);
    EXPECT_EQ(Places(), "UL");
    // The string is UL as before, but the lines have moved on: the first has gone, Bo is now the
    // oldest and Mo is below.
    EXPECT_EQ(TextOf(Log().notifyQueue[0]), "Bo dodged!");
    RunFor(0.6);
    EXPECT_EQ(TextOf(Log().notifyQueue.back()), "Mo lands a critical hit!");
    RunFor(3);
    EXPECT_TRUE(BattleBarkUI::IsEmpty());
    EXPECT_TRUE(SlotsAreFree());
}

TEST_F(BattleBarkUITest, ALineThatGoesWhileItMovesUpStillFreesItsSlot) {
    BattleBarkUI::Show("DodgeDescription", {"Pip"});
    // Late enough that the first line is about to go, yet still there to be pushed up by the next
    // one.
    RunFor(0.9);
    BattleBarkUI::Show("DodgeDescription", {"Bo"});
    RunFor(2);
    EXPECT_TRUE(BattleBarkUI::IsEmpty());
    EXPECT_TRUE(SlotsAreFree());
    // Filling both slots again proves that they can really be used, beyond what the flags say.
    BattleBarkUI::Show("DodgeDescription", {"Mo"});
    BattleBarkUI::Show("CritDescription", {"Mo"});
    RunFor(0.35);
    EXPECT_EQ(Places(), "UL");
}

TEST_F(BattleBarkUITest, OneToThreeNamesFillThePlaceholdersAndMoreLeaveTheTextAsWritten) {
    // Names beyond the placeholders are ignored, but four names or none skip the filling
    // altogether, so {0} stays visible. Only the first entry spells out its type; the braces after
    // it take theirs from it.
    for (const auto& [names, text] : {std::pair(std::vector<std::string>{"Pip"}, "Pip dodged!"),
                                      {{"Pip", "Bo", "Mo"}, "Pip dodged!"},
                                      {{"Pip", "Bo", "Mo", "Jo"}, "{0} dodged!"},
                                      {{}, "{0} dodged!"}}) {
        BattleBarkUI::Show("DodgeDescription", names);
        RunFor(0.4);
        EXPECT_EQ(TextOf(Log().notifyQueue.back()), text) << names.size();
        RunFor(1.5);
    }
    BattleBarkUI::Show("NoSuchKey", {"Pip"});
    RunFor(0.4);
    // A key without a text shows question marks instead of failing.
    EXPECT_EQ(TextOf(Log().notifyQueue.back()), "??????");
}

TEST_F(BattleBarkUITest, HidingThePanelDropsEveryLineAndShowingItStartsAfresh) {
    BattleBarkUI::Show("monsterTurn", {"Pip"});
    BattleBarkUI::Show("DodgeDescription", {"Bo"});
    Fight().SetActive(false);
    EXPECT_TRUE(BattleBarkUI::IsEmpty());
    // While the panel is hidden a new line is dropped, not kept for later.
    BattleBarkUI::Show("DodgeDescription", {"Mo"});
    EXPECT_TRUE(BattleBarkUI::IsEmpty());
    Fight().SetActive(true);
    EXPECT_TRUE(SlotsAreFree());
    BattleBarkUI::Show("DodgeDescription", {"Mo"});
    // The lower slot again, so the lines dropped by hiding left nothing occupied.
    EXPECT_EQ(Places(), "L");
}

TEST_F(BattleBarkUITest, ACounterLineNamesTheTurnsTargetOrWithoutOneTheCreatureThatWasHit) {
    // Lets the lines from the opening go, so that the last line in the queue is the one under
    // test.
    RunFor(3);
    ASSERT_TRUE(BattleBarkUI::IsEmpty());
    MonsterController& hit = Acting(10, 0);
    MonsterController& aimed = Acting(2, 0);
    // A dodge would put a different line in the log.
    hit.canDodge = false;
    BattleNS::TurnBasedManager& turns = *BattleNS::TurnBasedManager::Instance();
    // A passive at the start of a turn hits with no target chosen.
    for (const auto& [target, named] : {std::pair(static_cast<MonsterController*>(nullptr), &hit), {&aimed, &aimed}}) {
        turns.targetMonter = target;
        hit.GetDamage(1, 2, false);
        // Until the line is typed out.
        std::string line;
        // Stops at the closing exclamation mark, or after 200 frames if it never comes. The text
        // is kept outside the loop, so it outlives a line that has left the queue.
        for (int frame = 0; frame < 200 && !line.ends_with('!'); ++frame) {
            Step();
            if (!Log().notifyQueue.empty()) line = TextOf(Log().notifyQueue.back());
        }
        EXPECT_THAT(line, testing::HasSubstr("super effective against"));
        EXPECT_THAT(line, testing::HasSubstr(named->MonsterName));
        // Clears the log before the second case, whose loop would otherwise stop at the first
        // case's finished line.
        RunFor(3);
    }
}

}  // namespace
}  // namespace vx
