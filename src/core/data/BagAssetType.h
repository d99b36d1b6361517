#pragma once

namespace vx {

/// What a reward, a shop entry or a bag entry is.
enum class BagAssetType { Item, Equipment, Egg, Coin, Diamond, Food };

}  // namespace vx
