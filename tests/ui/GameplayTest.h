#pragma once

#include "support/CanvasTest.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

/// The real gameplay scene of a player who has just been created, with the home screen up and nothing in transition.
class GameplayTest : public CanvasTest {
public:
    /// Starts the managers and fills in the records of such a player, without loading the scene.
    static void CreatePlayer();

protected:
    GameplayTest();

    static GameplaySceneManager& Scene() { return *GameplaySceneManager::Instance(); }
    static GuiManager& Gui() { return *GuiManager::Instance(); }
    /// Taps a visible control and lets what it starts run for a second.
    void Press(std::string_view control);
    /// Walks the player straight towards `to`, as the stick would, until it gets there or an NPC that takes notice
    /// holds it.
    void WalkTo(const Vec3& to);
};

}  // namespace vx
