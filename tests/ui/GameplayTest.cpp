#include "ui/GameplayTest.h"

#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/startup/SingletonSceneManager.h"

namespace vx {

constexpr int STARTER = 10;
constexpr int OUTFIT = 3;
constexpr int PAST_THE_STORY = 1000;

void GameplayTest::CreatePlayer() {
    Template<>("startup/managers").Instantiate();
    DataConfigManager::Instance()->Init();
    DataRuntimeManager::Instance()->Init();
    UserData().hasInit = true;
    UserData().currentSkinID = UserData().defaultSkinID = OUTFIT;
    UserData().AddMonster(STARTER, 0, true);
    DataRuntimeManager::Instance()->SetPlayerFirstMonster(STARTER);
    // Past the story, so that no step takes the scene over.
    QuestData().currentMainQuestID = PAST_THE_STORY;
}

GameplayTest::GameplayTest() {
    CreatePlayer();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(2);
}

void GameplayTest::Press(std::string_view control) {
    Tap(CenterOf(control));
    RunFor(1);
}

}  // namespace vx
