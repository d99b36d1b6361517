#pragma once

#include "core/save/records/DailyDataRuntime.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;

enum class DailyRewardItemStatus { Claimed, CanClaim, CannotClaim };

/// One day of the login calendar: its reward, and whether it is claimed, can be claimed now, or waits.
class DailyRewardItemUI : public Component {
public:
    Ref<Object> imageHaveClaimed;
    Ref<Object> imageCanClaim;
    Ref<Image> imageReward;
    /// Written in the template.
    Ref<Label> textDay;
    Ref<Label> textReward;
    Ref<Label> textAmmountOrExpired;
    /// The place of the day's reward in the calendar's list.
    int mDay = 0;

    void Describe(Fields& f) override;

    void Init(const DailyRewardDataConfig& reward, DailyRewardItemStatus status, int day, Action onClaim);
    void SetHaveClaimed();
    void SetCanClaim();
    void SetCannotClaim();
    DailyRewardItemStatus Status() const { return _dailyRewardItemStatus; }

    /// Pays the day once, while it can be claimed.
    void OnClick_ClaimItem();

private:
    void ShowReward();

    DailyRewardItemStatus _dailyRewardItemStatus = DailyRewardItemStatus::CannotClaim;
    DailyRewardDataConfig _dailyRewardDataConfig;
    Action _onClaim;
};

}  // namespace vx
