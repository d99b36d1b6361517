#pragma once

#include <vector>

#include "core/data/BagAssetType.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class Random;

/// What the day's dig of that count costs and how long it runs.
struct DiggingSetting {
    /// Coins.
    int cost = 0;
    /// Minutes.
    float duration = 0;

    void Describe(Fields& f);
};

/// One line of the table that a finished site is drawn from.
struct DiggingReward {
    /// An item or a piece of equipment; currencies do not read it.
    int rewardID = 0;
    BagAssetType bagAssetType = BagAssetType::Item;
    int ammount = 0;
    /// The amount drawn lies from `ammount` - `interval` to `ammount` + `interval` - 1.
    int interval = 0;
    /// Equipment only: the piece lasts `duration` minutes.
    bool isExpired = false;
    float duration = 0;
    /// Its weight in the draw.
    int chance = 0;

    void Describe(Fields& f);

    int GetRewardAmmount(Random& random) const;
};

/// What digging costs and yields.
class DiggingDataSO : public DataAsset {
public:
    static constexpr int SITE_COUNT = 16;

    /// Entry k is for the dig started when k digs have been started that day.
    std::vector<DiggingSetting> diggingSettings;
    std::vector<DiggingReward> diggingRewards;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Each reward with the chance of its weight among all of them.
    const DiggingReward& GetRandomReward(Random& random) const;
};

}  // namespace vx
