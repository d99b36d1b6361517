/*
 * Registers the component that links the gameplay scene to three parts of the battle layer, and
 * describes each link with Require, as a needed field.
 */
#include "battle/state/BattleComponent.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/turns/TurnBasedManager.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BattleComponent);

void BattleComponent::Describe(Fields& f) {
    f.Require("battleGamePlayManager", battleGamePlayManager);
    f.Require("battleTurnbaseManager", battleTurnbaseManager);
    f.Require("battleController", battleController);
}

}  // namespace vx
