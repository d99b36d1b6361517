#include "engine/text/Label.h"
#include "quest/QuestTest.h"
#include "quest/cutscenes/IntroCutscene2DStep.h"

namespace vx {
namespace {

/// Two pages, and a stage after the pages to show that they advance the step by one.
constexpr std::string_view CUTSCENE = R"({"IntroCutscene2DStep": {
    "offscreenMarkerPrefab": "quests/marker", "offscreenMarkerContainer": "Markers",
    "skipBtn": "Turn", "contentWriting": "Screen/Text",
    "steps": [{"bgImage": "P0", "dialogKey": "Opening_1"}, {"bgImage": "P1", "dialogKey": "Opening_2"}],
    "progressComponents": [{"onComponentEventStart": "StartSequence"}, {}]},
  "children": [{"name": "Markers"}, {"name": "Turn", "active": false}, {"name": "P0", "active": false},
    {"name": "P1", "active": false},
    {"name": "Screen", "Canvas": {}, "children": [{"name": "Text", "RectTransform": {"size": [900, 400]},
      "Label": {}, "AnimatedLabel": {}, "WordWriting": {"canSkip": true, "animatedLabel": "."}}]}]})";

class IntroCutscene2DStepTest : public QuestTest {
protected:
    IntroCutscene2DStepTest() {
        AddQuest({std::string(CUTSCENE)});
        Begin();
    }
    IntroCutscene2DStep& Cutscene() const { return dynamic_cast<IntroCutscene2DStep&>(Current()); }
    bool IsShown(std::string_view name) const { return Cutscene().GetObject().Find(name)->IsActive(); }
    Label& Line() const { return *Cutscene().GetObject().Find("Screen/Text")->Get<Label>(); }
};

TEST_F(IntroCutscene2DStepTest, EachPageTakesTwoTapsAndTheLastMovesTheStepOnOnce) {
    EXPECT_TRUE(IsShown("Turn"));
    EXPECT_TRUE(IsShown("P0"));
    EXPECT_LT(Line().VisibleCount(), Line().CharacterCount());

    // The first tap shows the whole line, the second turns the page.
    Cutscene().OnClick_Next();
    RunFor(0.1);
    EXPECT_GE(Line().VisibleCount(), Line().CharacterCount());
    EXPECT_TRUE(IsShown("P0"));
    Cutscene().OnClick_Next();
    EXPECT_FALSE(IsShown("P0"));
    EXPECT_TRUE(IsShown("P1"));

    // A line that has typed itself out still waits for both taps.
    RunFor(10);
    Cutscene().OnClick_Next();
    EXPECT_EQ(Cutscene().QuestStepProgress(), 0);
    Cutscene().OnClick_Next();
    EXPECT_EQ(Cutscene().QuestStepProgress(), 1);
    EXPECT_FALSE(IsShown("Turn"));
    for (int tap = 0; tap < 4; ++tap) Cutscene().OnClick_Next();
    EXPECT_EQ(Cutscene().QuestStepProgress(), 1);
}

}  // namespace
}  // namespace vx
