/*
 * Ends and restarts the game within one test, replacing the platform's services between the old
 * engine and the new one.
 */
#include "core/GameTest.h"

#include "core/data/DataConfigManager.h"
#include "platform/local/LocalServices.h"

namespace vx {

void GameTest::KillGame() {
    engine.reset();
    platform->services = MakeLocalServices(*platform);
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
