/*
 * Describes the list of bets to Fields; each bet gives its currency, amount and match length
 * through Require.
 */
#include "core/data/RPSDataSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(RPSDataSO);

void RPSBettingDataConfig::Describe(Fields& f) {
    f.Require("currencyBettingType", currencyBettingType);
    f.Require("currencyBettingValue", currencyBettingValue);
    f.Require("matchType", matchType);
}

void RPSDataSO::Describe(Fields& f) {
    f.Add("rPSBettingDataConfigs", rPSBettingDataConfigs);
}

}  // namespace vx
