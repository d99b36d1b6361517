#include "core/GameTest.h"

#include "core/data/DataConfigManager.h"

namespace vx {

void GameTest::KillGame() {
    StartEngine();
}

void GameTest::StartGame() {
    Place<DataConfigManager>().Init();
    Place<DataRuntimeManager>().Init();
}

void GameTest::RestartGame() {
    KillGame();
    StartGame();
}

}  // namespace vx
