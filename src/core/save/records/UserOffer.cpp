/*
 * Sorts a player into a class from the money spent and the ads watched, and lists the fields of
 * the offer records. The class is worked out from the counters on each call; the stored userType
 * is neither read nor updated.
 */
#include "core/save/records/UserOffer.h"

#include "engine/fields/Fields.h"

namespace vx {
namespace {

struct AdLimit {
    int daily;
    int total;
};
constexpr AdLimit FEW_ADS{4, 15};
constexpr AdLimit SOME_ADS{9, 29};
constexpr float BIG_SPENDER_DOLLARS = 5;

}  // namespace

// Money is tested before ads: 4.99 gives UserIAP1, while 5 or a negative sum gives UserIAP2.
UserType UserOffer::userClassify() const {
    if (moneySpent != 0) {
        return moneySpent > 0 && moneySpent < BIG_SPENDER_DOLLARS ? UserType::UserIAP1 : UserType::UserIAP2;
    }
    // The limits are inclusive, so the tenth daily or thirtieth total ad is the first to count.
    if (dailyRewardCount > SOME_ADS.daily || totalRewardCount > SOME_ADS.total) return UserType::UserReward2;
    if (dailyRewardCount > FEW_ADS.daily) return UserType::UserReward1;
    // Few ads by one count but not by the other rates as a big spender, although nothing was spent.
    return totalRewardCount <= FEW_ADS.total ? UserType::UserFree : UserType::UserIAP2;
}

void UserOfferID::Describe(Fields& f) {
    f.Require("id1", id1);
    f.Require("id2", id2);
    f.Require("id3", id3);
    f.Require("id4", id4);
    f.Require("id5", id5);
    f.Require("id6", id6);
    f.Require("id7", id7);
}

void UserOffer::Describe(Fields& f) {
    f.Add("userType", userType);
    f.Add("totalRewardCount", totalRewardCount);
    f.Add("dailyRewardCount", dailyRewardCount);
    f.Add("moneySpent", moneySpent);
    f.Add("HasRateGame", HasRateGame);
    f.Add("checkpointsPassed", checkpointsPassed);
}

}  // namespace vx
