#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/scene/World.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestHandler.h"
#include "support/CanvasTest.h"
#include "ui/GameplayTest.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

constexpr int STARTER = 16;
constexpr int CREATION_STEP = 1;

/// A save whose quests a migration reset: it holds a character, but the story starts again.
class ContinueGameTest : public CanvasTest {
protected:
    ContinueGameTest() {
        Template<>("startup/managers").Instantiate();
        DataConfigManager::Instance()->Init();
        DataRuntimeManager::Instance()->Init();
        UserData().currentSkinID = UserData().defaultSkinID = 3;
        UserData().userName = "Wren";
        DataRuntimeManager::Instance()->SetPlayerFirstMonster(STARTER);
        for (const int species : {STARTER, 2, 10}) UserData().AddMonster(species, 5, false);
        TransformData() = {.currentWorldID = 2, .currentIndoorID = 1, .currentIndoorLayer = 0};
        QuestData().GetCurrentMainQuest(1)->questStep.questStepID = CREATION_STEP;
    }
};

TEST_F(ContinueGameTest, GivesOneMoreStarterAndSetsOutOutdoorsInTheFirstWorld) {
    std::vector<int> before;
    for (const auto& creature : UserData().unlockedMonsters) before.push_back(creature->uniqueID);
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(4);
    ASSERT_EQ(QuestHandler::ListCurrentQuestStep().size(), 1);
    Tap(CenterOf("Continue/Play"));
    RunFor(3);

    const auto& owned = UserData().unlockedMonsters;
    ASSERT_EQ(owned.size(), 4);
    EXPECT_EQ(owned[0]->id, STARTER);
    EXPECT_EQ(owned[0]->level, 0);
    // The new one takes the first place, and the former first creature goes last and follows.
    EXPECT_EQ(owned[1]->uniqueID, before[1]);
    EXPECT_EQ(owned[2]->uniqueID, before[2]);
    EXPECT_EQ(owned[3]->uniqueID, before[0]);
    EXPECT_EQ(UserData().currentMonsterFollow, before[0]);
    EXPECT_EQ(UserData().userName, "Wren");
    EXPECT_TRUE(UserData().hasInit);

    EXPECT_EQ(TransformData().currentWorldID, 0);
    EXPECT_FALSE(GameplaySceneManager::IsInHouse());
    EXPECT_TRUE(static_cast<bool>(GameplaySceneManager::Instance()->player));
    const auto record = QuestData().GetCurrentMainQuest(QuestHandler::QuestDataAsset().TotalMainQuest());
    EXPECT_TRUE(!record || record->questId > 0 || record->questStep.questStepID > CREATION_STEP);
}

// A save made during the fade that closes the creator already holds the character, so the scene spawns the player
// before the step, which is done at once, lets the world in.
class ClosingFadeTest : public CanvasTest {};

TEST_F(ClosingFadeTest, TheWorldGetsOnePlayerAndTheStoryGoesOn) {
    GameplayTest::CreatePlayer();
    QuestData() = {};
    const auto record = QuestData().GetCurrentMainQuest(1);
    record->questStep.questStepID = CREATION_STEP;
    record->questStep.questStepProgress = 1;
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(4);
    int players = 0;
    for (const PlayerController* player : Service<World>().Root().GetAllInChildren<PlayerController>())
        players += player->IsActiveInHierarchy();
    EXPECT_EQ(players, 1);
    const auto current = QuestData().GetCurrentMainQuest(QuestHandler::QuestDataAsset().TotalMainQuest());
    EXPECT_TRUE(!current || current->questId > 0 || current->questStep.questStepID > CREATION_STEP);
    EXPECT_EQ(GameplaySceneManager::Instance()->state, GameState::BasicMovement);
}

}  // namespace
}  // namespace vx
