/*
 * Turns a reward's type, id and single number into one call on the bag or the balances, and
 * answers whether a grant was made.
 */
#include "progression/achievements/BagReward.h"

#include "base/TimeSpan.h"
#include "core/save/SavedData.h"

namespace vx::BagReward {

bool Grant(BagAssetType type, int id, int amountOrMinutes) {
    switch (type) {
        case BagAssetType::Item: BagData().AddItem(id, amountOrMinutes); return true;
        case BagAssetType::Equipment:
            // The number gives both the timed flag and the span: 0 clears the flag, 1440 sets it
            // with a span of one day.
            BagData().AddEquipment(id, amountOrMinutes != 0, TimeSpan::FromMinutes(amountOrMinutes));
            return true;
        case BagAssetType::Coin: UserData().AddCoin(amountOrMinutes, ""); return true;
        case BagAssetType::Diamond: UserData().AddDiamond(amountOrMinutes, ""); return true;
        case BagAssetType::Food: UserData().AddFood(amountOrMinutes, ""); return true;
        case BagAssetType::Egg: return false;
    }
    return false;
}

}  // namespace vx::BagReward
