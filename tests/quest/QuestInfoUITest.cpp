/*
 * Checks the banner on the home screen that names the followed quest: it slides in, hides itself
 * after a few seconds, toggles on a tap and disappears when navigation stops. The tests tell the
 * logical state, IsShown, from the title's position and alpha, which reach their end values only
 * after the slide.
 */
#include "core/save/SavedData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "quest/QuestTest.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoUI.h"
#include "ui/home/HomeScreen.h"

namespace vx {
namespace {

class QuestInfoUITest : public QuestTest {
protected:
    QuestInfoUITest() {
        AddQuest({Stages(1)}).questName = {"Quest_0_Name"};
        Begin();
    }
    static QuestInfoUI& Banner() { return *Gui().homeScreen->questInfoUI; }
    static Vec2 TitleAt() { return RectTransform::Of(Banner().textQuestDescription->GetObject()).AnchoredPosition(); }
};

TEST_F(QuestInfoUITest, TheFollowedQuestSlidesInAndOutAgainByItself) {
    ASSERT_TRUE(Banner().IsActiveInHierarchy());
    EXPECT_EQ(Banner().textQuestDescription->Text(), "A Lantern Lit");
    EXPECT_TRUE(Banner().IsShown());
    RunFor(1);
    EXPECT_THAT(TitleAt(), IsNear(QuestInfoUI::POS_SHOW_QUEST));
    EXPECT_FLOAT_EQ(Banner().textQuestDescription->Alpha(), 1);
    RunFor(3);
    EXPECT_FALSE(Banner().IsShown());
    EXPECT_THAT(TitleAt(), IsNear(QuestInfoUI::POS_HIDE_QUEST));
    EXPECT_FLOAT_EQ(Banner().textQuestDescription->Alpha(), 0);
}

TEST_F(QuestInfoUITest, ATapTogglesItAndTheHideThatWasDueChangesNothingVisible) {
    RunFor(1);
    Banner().OnClick_ShowQuest();
    EXPECT_FALSE(Banner().IsShown());
    RunFor(1);
    Banner().OnClick_ShowQuest();
    EXPECT_TRUE(Banner().IsShown());
    // The show restarts the hide, which comes 3 s after it.
    RunFor(2.5);
    // Counted from the start, the first hide was due at 3 s and the second show came at 2 s. At
    // 4.5 s the banner is still up, so the old hide was dropped; the new one falls at 5 s, before
    // the last check at 6 s.
    EXPECT_TRUE(Banner().IsShown());
    RunFor(1.5);
    EXPECT_FALSE(Banner().IsShown());
}

TEST_F(QuestInfoUITest, ItGoesWhenNavigationStops) {
    QuestHandler::SetNavigateQuest(nullptr);
    EXPECT_FALSE(Banner().IsActive());
    QuestHandler::SetNavigateQuest(Current().SharedQuestDataRuntime());
    EXPECT_TRUE(Banner().IsActive());
    EXPECT_TRUE(Banner().IsShown());
}

}  // namespace
}  // namespace vx
