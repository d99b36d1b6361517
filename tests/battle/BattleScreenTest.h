#pragma once

#include <vector>

#include "battle/controller/BattleController.h"
#include "battle/ui/BattleScreen.h"
#include "battle/ui/InGamePanel.h"
#include "battle/ui/ZKRGuiManager.h"
#include "ui/GameplayTest.h"

namespace vx {

class BattleState;
class MonsterController;

/// The gameplay scene with a battle layer beside it, a trainer with two creatures to fight, and every lesson of the
/// battle behind the player.
class BattleScreenTest : public GameplayTest {
protected:
    BattleScreenTest();

    static BattleState& State();
    static ZKR::BattleController& Controller();
    static ZKRGuiManager& Root() { return *Gui().battleScreen; }
    static ZKR::BattleScreen& Screen() { return *Root().battleScreen; }
    static ZKR::InGamePanel& Fight() { return *Screen().ingamePanel; }

    /// Switches the host to the battle and starts its opening.
    void Open();
    /// Skips the opening and the first picks: the fight waits for the player's creature to act.
    void OpenFight();
    /// A pooled body on the player's field that acts now.
    MonsterController& Acting(int species, int level);

    /// The strikes that the player has chosen, true for a special one.
    std::vector<bool> strikes;
};

}  // namespace vx
