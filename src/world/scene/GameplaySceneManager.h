#pragma once

#include "core/template/SceneManager.h"

namespace vx {

class GuiManager;
class PlayerController;
class WorldMapController;

/// What the player is doing.
enum class GameState { None, BasicMovement, Fishing, Battle, Connecting, Surfing };

/// Brings the overworld up and owns the player's body and state.
class GameplaySceneManager : public SceneManager<GameplaySceneManager> {
public:
    Ref<GuiManager> guiManager;
    Ref<WorldMapController> worldMapController;
    /// Where LoadTargetCityMap goes.
    int targetNextWorldIndex = 0;
    GameState state = GameState::None;
    /// Empty until a character has been spawned.
    Ref<PlayerController> player;
    /// False while the player is engaged with something.
    bool canBattle = false;

    /// Replaces the body with one in the worn skin.
    void ChangeCharacter();
    void LoadTargetCityMap();

    void Describe(Fields& f) override;
};

}  // namespace vx
