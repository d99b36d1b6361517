#pragma once

#include "battle/controller/BattleController.h"
#include "battle/creature/MonsterController.h"
#include "core/GameTest.h"

namespace vx {

/// A battle layer with both fields empty, the effects, and a player whose first battle is behind them.
class BattleTest : public GameTest {
protected:
    BattleTest();

    /// A pooled body of that species, reset and loaded on one side's field.
    MonsterController& Fighter(int species, int level, bool isOpponent = false);
    static ZKR::BattleController& Controller();
};

}  // namespace vx
