#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"

namespace vx {

enum class RPSCurrencyBettingType { Foods, Coins, Diamonds };
/// Best of one, three or five.
enum class RPSMatchType { BO1, BO3, BO5 };

struct RPSBettingDataConfig {
    RPSCurrencyBettingType currencyBettingType = RPSCurrencyBettingType::Foods;
    int currencyBettingValue = 0;
    RPSMatchType matchType = RPSMatchType::BO1;

    void Describe(Fields& f);
};

/// The bets on offer at rock-paper-scissors.
class RPSDataSO : public DataAsset {
public:
    std::vector<RPSBettingDataConfig> rPSBettingDataConfigs;

    void Describe(Fields& f) override;
};

}  // namespace vx
