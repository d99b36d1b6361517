/*
 * Opens the journey screen on a prepared story and checks what the quest tab then shows: the main
 * quest's row, the panel of a finished story, the reward popup and the holiday quests. Tests set
 * up quests and saved data first, then call Open, and read the texts and active flags of the
 * widgets it leads to. Button handlers are called directly, without simulated touches.
 */
#include "core/save/SavedData.h"
#include "core/services/PlayerPrefsManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"
#include "minigames/diceboard/XmasDailyQuest.h"
#include "quest/QuestTest.h"
#include "quest/driver/DailyQuestPanel.h"
#include "quest/driver/MainQuestPanel.h"
#include "quest/driver/MainQuestUI.h"
#include "quest/driver/QuestHandler.h"
#include "quest/driver/QuestInfoPopup.h"
#include "quest/driver/QuestRewardUI.h"
#include "quest/driver/QuestTab.h"

namespace vx {
namespace {

using Reward = QuestItemRewardDataConfig;

class QuestTabTest : public QuestTest {
protected:
    // Runs the game for a second before looking the tab up, so the screen has time to appear. The
    // result is dereferenced at once, so the tab must exist by then.
    QuestTab& Open() {
        Gui().ShowJourneyScreen();
        RunFor(1);
        return *Gui().GetObject().GetInChildren<QuestTab>();
    }
    // Returns a pointer because a finished story may leave no row at all; the other tests
    // dereference it and rely on a running quest.
    static MainQuestUI* Row(const QuestTab& tab) { return tab.GetObject().GetInChildren<MainQuestUI>(); }
    // Keeps the order of the popup's rows, so an index into the result follows the visible rewards
    // from first to last. The popup still owns them.
    static std::vector<const QuestRewardUI*> ShownRewards(const QuestInfoPopup& popup) {
        std::vector<const QuestRewardUI*> shown;
        for (const auto& row : popup.Rows()) {
            if (row->IsActive()) shown.push_back(row.Get());
        }
        return shown;
    }
};

TEST_F(QuestTabTest, TheCurrentQuestIsFollowedOrDroppedFromItsRow) {
    AddQuest({Stages(1)}).questName = {"Quest_0_Name"};
    Begin();
    // Raised before the tab opens, so the check after Open proves that opening clears it.
    OtherData().notifyQuest = true;
    const QuestTab& tab = Open();
    EXPECT_FALSE(OtherData().notifyQuest);
    MainQuestUI& row = *Row(tab);
    EXPECT_EQ(row.textQuestTilte->Text(), "A Lantern Lit");
    EXPECT_EQ(row.textQuestStep->Text(), "Read how the story begins.");
    EXPECT_TRUE(row.btnStopNavigate->IsActive());
    EXPECT_FALSE(row.btnStartNavigate->IsActive());

    row.OnClick_StopNavigate();
    EXPECT_EQ(QuestData().GetCurrentNavigateQuest(), nullptr);
    EXPECT_TRUE(row.btnStartNavigate->IsActive());
    EXPECT_FALSE(row.btnStopNavigate->IsActive());
    row.OnClick_StartNavigate();
    EXPECT_TRUE(Current().IsNavigated());
    EXPECT_TRUE(row.btnStopNavigate->IsActive());
}

// The language may change while the game runs; the journal shows the new one the next time it opens.
TEST_F(QuestTabTest, TheStepLineIsInThePlayersLanguage) {
    AddQuest({Stages(1)});
    Begin();
    PlayerPrefsManager::SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Row(Open())->textQuestStep->Text(), "Lies, wie die Geschichte beginnt.");
    // Leaving the journey screen makes the next Open a real reopening, which is when the new
    // language is picked up.
    Gui().ShowHomeScreen();
    RunFor(1);
    PlayerPrefsManager::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(Row(Open())->textQuestStep->Text(), "Read how the story begins.");
}

TEST_F(QuestTabTest, AFinishedStoryShowsOnlyItsLineAndThePanelShrinksToItsPaddings) {
    AddQuest({Stages(1)});
    // Quest IDs count from zero, so with a single quest ID 1 lies past the end and the story is
    // finished.
    QuestData().currentMainQuestID = 1;
    const QuestTab& tab = Open();
    EXPECT_TRUE(Row(tab) == nullptr || !Row(tab)->IsActive());
    const MainQuestPanel& panel = *tab.mainQuestPanel;
    EXPECT_TRUE(panel.textCompleteAllMission->IsActive());
    const ColumnLayout& layout = *panel.verticalLayoutGroup;
    // This equals paddings plus spacing times (rows - 1) for zero rows: with paddings of 10 and 10
    // and a spacing of 4, the height would be 16.
    EXPECT_FLOAT_EQ(panel.mainQuestPanelRect->Size().y, layout.padding.top + layout.padding.bottom - layout.spacing.y);
}

// Rows are made once and kept: a quest with fewer rewards hides the rest, and an egg, which grants nothing, is hidden.
TEST_F(QuestTabTest, TheInfoPopupShowsEachRewardAndHowLongATimedPieceLasts) {
    QuestItemDataAssetSO& many = AddQuest({Stages(1)});
    // The 1500 minutes are one day of 1440 plus 60, hence the text expected below. Equipment with
    // 0 minutes shows no duration, and the monster's amount of 4 reads as Lv.5.
    many.questItemRewardConfigs = {{.assetID = 70, .ammountOrExpiredMin = 5},
                                   {.assetID = 1, .ammountOrExpiredMin = 1500, .bagAssetType = BagAssetType::Equipment},
                                   {.assetID = 0, .ammountOrExpiredMin = 0, .bagAssetType = BagAssetType::Equipment},
                                   {.assetID = 16, .ammountOrExpiredMin = 4, .isMonster = true}};
    QuestItemDataAssetSO& few = AddQuest({Stages(1)});
    few.questItemRewardConfigs = {{.ammountOrExpiredMin = 10, .bagAssetType = BagAssetType::Coin},
                                  {.assetID = 70, .ammountOrExpiredMin = 1, .bagAssetType = BagAssetType::Egg}};
    Begin();
    QuestInfoPopup& popup = *Open().questInfoPopup;

    popup.Init(many, *Current().QuestDataRuntimeOf());
    auto shown = ShownRewards(popup);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_THAT(shown[0]->nameTxt->Text(), testing::StartsWith("<color=orange>x5</color>"));
    EXPECT_TRUE(shown[1]->ammountOrExpiredTxt->IsActive());
    EXPECT_THAT(shown[1]->ammountOrExpiredTxt->Text(), testing::HasSubstr("1 Days 60 Mins"));
    EXPECT_FALSE(shown[2]->ammountOrExpiredTxt->IsActive());
    EXPECT_THAT(shown[3]->nameTxt->Text(), testing::EndsWith("Lv.5"));

    popup.Init(few, *Current().QuestDataRuntimeOf());
    // The four rows made for the first quest remain although this one has two rewards, and the
    // hidden egg leaves a single row visible.
    EXPECT_EQ(popup.Rows().size(), 4);
    shown = ShownRewards(popup);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0]->nameTxt->Text(), testing::HasSubstr("x10"));
}

TEST_F(QuestTabTest, EachHolidayQuestShowsWhetherItIsToDoToClaimOrClaimed) {
    XmasEventDataRuntime& event = UserData().xmasEventData;
    event = {};
    event.catchVornixCompleted = true;
    event.upgradeVornixCompleted = event.upgradeVornixClaimed = true;
    // Claimed without being completed: the row must still look claimed, which is the second v in
    // the expected string.
    event.winSortClaimed = true;
    const DailyQuestPanel& panel = *Open().dailyQuestPanel;
    std::string looks;
    for (const auto& row : panel.xmasDailyQuest) {
        const int shown =
            row->claimableBtn->IsActive() + row->notCompletedBtn->IsActive() + row->claimedBtn->IsActive();
        EXPECT_EQ(shown, 1);
        looks += row->claimableBtn->IsActive() ? 'C' : row->claimedBtn->IsActive() ? 'v' : '.';
    }
    EXPECT_EQ(looks, "Cv..v.");
}

}  // namespace
}  // namespace vx
