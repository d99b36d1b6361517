/*
 * Finds the current battle's screen, panel, state and arena, starting from two singletons, the
 * battle GUI's manager and the gameplay scene's. Each look-up follows its chain link by link and
 * gives null at the first one missing. The results are plain pointers that keep nothing alive, so
 * ask again rather than store them.
 */
#include "battle/state/BattleLookups.h"

#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

ZKR::BattleScreen* CurrentBattleScreen() {
    const Ref<ZKRGuiManager> gui = ZKRGuiManager::Instance();
    return gui ? gui->battleScreen.Get() : nullptr;
}

ZKR::InGamePanel* CurrentInGamePanel() {
    ZKR::BattleScreen* screen = CurrentBattleScreen();
    return screen ? screen->ingamePanel.Get() : nullptr;
}

BattleState* OverworldBattle() {
    const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance();
    return scene ? scene->battleState.get() : nullptr;
}

ArenaBattleController* OverworldArena() {
    BattleState* state = OverworldBattle();
    return state ? state->battleController.Get() : nullptr;
}

}  // namespace vx
