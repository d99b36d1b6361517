#pragma once

#include "core/save/DataRuntimeManager.h"
#include "support/EngineTest.h"

namespace vx {

/// A running engine with the game's own tables and the saved records of a first start.
class GameTest : public EngineTest {
protected:
    GameTest() { StartGame(); }

    static DataRuntimeManager& Saves() { return *DataRuntimeManager::Instance(); }
    /// Puts a T on a new object of the active scene.
    template <class T>
    static T& Place() {
        return Spawn("{}").Add<T>();
    }

    /// Ends the game without saving and starts a new engine. The save files, the settings and the clock stay.
    void KillGame();
    /// Reads the tables and then the save files.
    void StartGame();
    void RestartGame();
};

}  // namespace vx
