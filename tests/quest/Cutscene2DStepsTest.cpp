/*
 * Checks two page-by-page cutscenes, a fight and a memory, that share the same book of four lines
 * but show their art differently. Book writes the step's JSON, a test adds it as a quest, and
 * TurnPage then walks through it while Shown records which objects are visible. The two differ at
 * the end as well: the fight finishes its whole step, while the memory only moves on to the next
 * stage. The last test feeds faulty books to the parser and expects each to be refused.
 */
#include "core/save/SavedData.h"
#include "engine/scene/Template.h"
#include "quest/QuestTest.h"
#include "quest/cutscenes/BattleCutscene2DStep.h"
#include "quest/cutscenes/FlashBackCutscene2DStep.h"

namespace vx {
namespace {

/// A book of four pages as a step's first stage, with a stage after it; `members` adds the class's own.
std::string Book(std::string_view type, std::string_view members, std::string_view children,
                 std::string_view stages = R"([{"onComponentEventStart": "StartSequence"}, {}])") {
    // The arguments fill the placeholders in the order type, members, stages, children, which is
    // not the parameter order. The template puts its own comma after members but none after
    // children, so a children text must end with a comma, as VIEWS and PICTURES do.
    return fmt::format(R"({{"{}": {{
        "offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
        "skipBtn": "Turn", "contentWriting": "Screen/Text", {},
        "steps": [{{"dialogKey": "Opening_1"}}, {{"dialogKey": "Opening_2"}}, {{"dialogKey": "Opening_3"}},
                  {{"dialogKey": "Opening_4"}}],
        "progressComponents": {}}},
      "children": [{{"name": "Markers"}}, {{"name": "Turn", "active": false}}, {}
        {{"name": "Screen", "Canvas": {{}}, "children": [{{"name": "Text", "RectTransform": {{"size": [900, 400]}},
          "Label": {{}}, "AnimatedLabel": {{}}, "WordWriting": {{"canSkip": true, "animatedLabel": "."}}}}]}}]}})",
                       type, members, stages, children);
}

// All three start hidden, as the bake demands of a view that waits for its page.
constexpr std::string_view VIEWS = R"({"name": "V0", "active": false, "Animator": {}},
    {"name": "V1", "active": false, "Animator": {}}, {"name": "V2", "active": false, "Animator": {}},)";
constexpr std::string_view PICTURES = R"({"name": "I0", "active": false}, {"name": "I1", "active": false},
    {"name": "I2", "active": false}, {"name": "I3", "active": false},)";

class Cutscene2DStepsTest : public QuestTest {
protected:
    // Both kinds of book are reached through this one type; the cast throws if the current step is
    // not an IntroCutscene2DStep.
    IntroCutscene2DStep& Live() const { return dynamic_cast<IntroCutscene2DStep&>(Current()); }
    /// Which of these objects are shown, as a string of 1 and 0.
    std::string Shown(std::initializer_list<std::string_view> names) const {
        std::string shown;
        // The digits follow the order of the names, so "110" means the first two are shown and the
        // third is hidden. A name that is not found would be a null dereference.
        for (std::string_view name : names) shown += Live().GetObject().Find(name)->IsActive() ? '1' : '0';
        return shown;
    }
    // A page takes two taps, the first to complete the line being written and the second to turn.
    void TurnPage() const {
        Live().OnClick_Next();
        Live().OnClick_Next();
    }
};

TEST_F(Cutscene2DStepsTest, AFightBringsItsSidesInOnTheirPagesAndThenEndsTheWholeStep) {
    AddQuest({Book("BattleCutscene2DStep", R"("skeletonGraphics": ["V0", "V1", "V2"])", VIEWS), Stages(1)});
    Begin();
    EXPECT_EQ(Shown({"V0", "V1", "V2"}), "100");
    TurnPage();
    EXPECT_EQ(Shown({"V0", "V1", "V2"}), "100");
    TurnPage();
    EXPECT_EQ(Shown({"V0", "V1", "V2"}), "110");
    TurnPage();
    EXPECT_EQ(Shown({"V0", "V1", "V2"}), "001");
    TurnPage();
    // The stage after the book is skipped: the next step is live.
    Settle();
    // The default book has two stages, so an ordinary advance would leave the step ID at 0 with
    // progress 1. ID 1 with progress 0 shows that the whole step ended.
    EXPECT_EQ(QuestData().GetCurrentMainQuest(1)->questStep.questStepID, 1);
    EXPECT_EQ(Current().QuestStepProgress(), 0);
}

TEST_F(Cutscene2DStepsTest, AMemoryPilesItsPicturesUpAndOpensItsFloor) {
    // The stages are spelled out because the default list has no completion event, and here the
    // first stage must call OnCompleteSequence when it ends.
    AddQuest({Book("FlashBackCutscene2DStep",
                   R"("images": ["I0", "I1", "I2", "I3"], "mapID": 3, "indoorID": 1, "indoorLayer": 2)", PICTURES,
                   R"([{"onComponentEventStart": "StartSequence", "onComponentEventComplete": "OnCompleteSequence"},
                       {}])")});
    Begin();
    // Room 1, floor 2 of map 3, matching the indoorID, indoorLayer and mapID given to the book
    // above.
    const auto floor = WorldData().GetMapDataRuntime(3)->GetIndoorDataRuntime(1, 2);
    std::string seen;
    for (int page = 0; page < 4; ++page) {
        // Recorded before the turn, so each group describes the page being read, and the last page
        // is seen before the stage changes.
        seen += Shown({"I0", "I1", "I2", "I3"}) + " ";
        TurnPage();
    }
    EXPECT_EQ(seen, "1000 1100 1110 1111 ");
    EXPECT_EQ(Live().QuestStepProgress(), 1);
    EXPECT_EQ(Shown({"I0", "I1", "I2", "I3"}), "1111");
    EXPECT_TRUE(floor->unlockInElevator);
    EXPECT_TRUE(floor->appearInElevator);
}

TEST_F(Cutscene2DStepsTest, TheBakeRefusesABookThatShowsTooLittleOrTooSoon) {
    const std::pair<std::string, const char*> cases[] = {
        {Book("BattleCutscene2DStep", R"("skeletonGraphics": ["V0", "V1"])", VIEWS), "needs 3 character views"},
        {Book("BattleCutscene2DStep", R"("skeletonGraphics": ["V0", "V1", "Shown"])",
              std::string(VIEWS) + R"({"name": "Shown", "Animator": {}},)"),
         "must be hidden until its page"},
        {Book("FlashBackCutscene2DStep", R"("images": ["I0", "I1", "I2"], "mapID": 3, "indoorID": 1, "indoorLayer": 2)",
              PICTURES),
         "one picture a page"},
        {Book("FlashBackCutscene2DStep", R"("images": ["I0", "I1", "I2", "I3"], "mapID": 3, "indoorID": -1,
              "indoorLayer": 2)",
              PICTURES),
         "needs its world, room and floor"},
    };
    // The JSON is parsed inside the lambda, so an error in the text itself would also throw, but
    // it would not match the expected cause.
    for (const auto& [json, cause] : cases) {
        EXPECT_THAT([&] { ObjectTree::Parse(Json::Parse(json), true); }, FailsWith(cause)) << cause;
    }
}

}  // namespace
}  // namespace vx
