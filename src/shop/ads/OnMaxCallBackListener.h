#pragma once

namespace vx {

/// Hears how ads end.
class OnMaxCallBackListener {
public:
    /// True when the interstitial was closed, false when it failed to display.
    virtual void OnInterShowResult(bool complete) = 0;
    /// True when the reward was earned, false when the ad failed to display. One closed early reports nothing.
    virtual void OnRewardShowResult(bool complete) = 0;

protected:
    ~OnMaxCallBackListener() = default;
};

}  // namespace vx
