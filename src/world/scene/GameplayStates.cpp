/*
 * Holds the state machine for what the player is doing. The manager owns one object for each
 * state, and the enum value selects the one that CurrentState returns. ChangeState ends the old
 * state and begins the new one. ResumeState and ReturnFromBattle go through it, with the saved
 * isSurfing flag deciding between surfing and walking.
 */
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleComponent.h"
#include "battle/state/BattleState.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/save/SavedData.h"
#include "minigames/fishing/FishingState.h"
#include "ui/host/GuiManager.h"
#include "world/scene/BasicMovementState.h"
#include "world/scene/ConnectingState.h"
#include "world/scene/GameplaySceneManager.h"
#include "world/scene/NoneState.h"
#include "world/scene/SurfingState.h"

namespace vx {

// The vx:: prefix is needed because the method NoneState hides the class of that name in here.
GameplaySceneManager::GameplaySceneManager()
    : noneState(std::make_unique<vx::NoneState>()),
      basicMovementState(std::make_unique<BasicMovementState>()),
      fishingState(std::make_unique<FishingState>()),
      battleState(std::make_unique<BattleState>()),
      surfingState(std::make_unique<SurfingState>()),
      connectingState(std::make_unique<ConnectingState>()) {}

// Defined where the state classes are complete, which unique_ptr needs to delete them.
GameplaySceneManager::~GameplaySceneManager() = default;

IState& GameplaySceneManager::CurrentState() const {
    switch (state) {
        case GameState::BasicMovement: return *basicMovementState;
        case GameState::Fishing: return *fishingState;
        case GameState::Battle: return *battleState;
        case GameState::Connecting: return *connectingState;
        case GameState::Surfing: return *surfingState;
        default: return *noneState;
    }
}

bool GameplaySceneManager::ChangeState(GameState next) {
    if (next == state) return false;
    CurrentState().OnEnd();
    state = next;
    // The flag changes after the old state's OnEnd and before the new one's OnBegin. Other states
    // leave it alone: a battle begun while surfing keeps it true, so ResumeState goes back to
    // Surfing.
    if (next == GameState::BasicMovement) TransformData().isSurfing = false;
    if (next == GameState::Surfing) TransformData().isSurfing = true;
    CurrentState().OnBegin();
    return true;
}

void GameplaySceneManager::ResumeState() {
    const bool isSurfing = TransformData().isSurfing;
    ChangeState(isSurfing ? GameState::Surfing : GameState::BasicMovement);
    // This also runs when surfing was already on and ChangeState did nothing.
    if (isSurfing && monster) monster->SetActive(false);
}

bool GameplaySceneManager::NoBattle() const {
    // A player who fishes stands at the water's edge, and no passing creature or trainer may take the rod away.
    return !canBattle || state == GameState::None || state == GameState::Battle || state == GameState::Connecting ||
           state == GameState::Fishing;
}

void GameplaySceneManager::ReturnFromBattle() {
    guiManager->ShowHomeScreen();
    if (newBattle && newBattle->battleTurnbaseManager) {
        newBattle->battleTurnbaseManager->DestroyObj();
        newBattle->battleTurnbaseManager->StopAllRoutines();
    }
    ResumeState();
}

}  // namespace vx
