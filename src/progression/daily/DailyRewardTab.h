#pragma once

#include <vector>

#include "core/save/records/DailyDataRuntime.h"
#include "engine/scene/Component.h"

namespace vx {

class DailyRewardItemUI;

/// The login calendar: a card for each day of the cycle, of which the next unclaimed one can be claimed once a day.
/// The day itself turns only at start-up.
class DailyRewardTab : public Component {
public:
    std::vector<Ref<DailyRewardItemUI>> dailyRewardItemUIs;
    /// A reward for each card, in order.
    std::vector<DailyRewardDataConfig> dailyRewardDataConfigs;

    void Describe(Fields& f) override;
    void Validate() const override;

    int CycleLengthOfWeek() const { return static_cast<int>(dailyRewardItemUIs.size()); }
    /// Fills the cards from the record, and starts a new cycle once the last one has been claimed on an earlier day.
    void Init(DailyRewardDataRuntime& record);
    /// Every card's claim ends here.
    void OnClaimedReward();

private:
    void OnEnable() override;

    DailyRewardDataRuntime* _dailyRewardDataRuntime = nullptr;
};

}  // namespace vx
