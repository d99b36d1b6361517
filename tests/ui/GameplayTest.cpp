#include "ui/GameplayTest.h"

#include "core/data/DataConfigManager.h"
#include "core/save/DataRuntimeManager.h"
#include "core/startup/SingletonSceneManager.h"

namespace vx {

GameplayTest::GameplayTest() {
    Template<>("startup/managers").Instantiate();
    DataConfigManager::Instance()->Init();
    DataRuntimeManager::Instance()->Init();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
    RunFor(2);
}

void GameplayTest::Press(std::string_view control) {
    Tap(CenterOf(control));
    RunFor(1);
}

}  // namespace vx
