#pragma once

#include "battle/controller/BattleController.h"
#include "engine/Service.h"

namespace vx {

/// The settings that the overworld hands to the coming battle. They stay between battles: a wild battle keeps the
/// battle type of the last trainer battle.
struct TmpGameType {
    static constexpr int BAR_COUNT = 3;

    ZKR::BattleController::BattleType battleTypeCache = ZKR::BattleController::BattleType::Single;
    /// A wild battle, whose creature can be caught.
    bool isCatchingModeCache = false;
    /// The enemy's level of play, 0 to 3.
    int aiLevel = 0;
    /// Which of the three timing bars the fight shows.
    int battleDamageBonusBarID = 0;

    static TmpGameType& Current() { return Service<TmpGameType>(); }
};

}  // namespace vx
