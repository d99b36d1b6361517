#pragma once

#include "core/data/BagAssetType.h"

namespace vx {

/// What the achievements and the login calendar pay out.
namespace BagReward {

/// Puts a reward in the bag or the balances, with the placement "". An equipment's amount is its minutes of use, 0
/// for good. An egg given as such grants nothing and answers false: eggs are given as items.
bool Grant(BagAssetType type, int id, int amountOrMinutes);

}  // namespace BagReward

}  // namespace vx
