#pragma once

#include "engine/Service.h"

namespace vx {

// TODO(battle): filled by the battle state from the opponent's data.
/// What the overworld hands to the battle layer for one battle.
struct TmpGameType {
    /// Which of the three timing bars the battle uses.
    int battleDamageBonusBarID = 0;

    static TmpGameType& Current() { return Service<TmpGameType>(); }
};

}  // namespace vx
