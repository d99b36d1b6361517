/*
 * Applies a new day to the saved data and tells the listeners of the daily dot.
 */
#include "core/save/DailyHandler.h"

#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/Service.h"

namespace vx::DailyHandler {

Callbacks<>& OnNotifyDailyChanged() {
    // A local type, so no other code can name it and share these listeners by accident.
    struct Listeners : Callbacks<> {};
    return Service<Listeners>();
}

void ResetDailyReward() {
    DailyData().dailyRewardDataRuntime.hasClaimedRewardToday = false;
    OtherData().notifyDaily = true;
    // Raised last, so that listeners already find both flags set.
    OnNotifyDailyChanged().Raise();
}

void Init(bool reset) {
    if (!reset) return;
    UserData().ResetXmasDailyData();
    UserData().lastTimeUserEnterGame = RealTimeCounter::CurrentDate();
    ResetDailyReward();
}

}  // namespace vx::DailyHandler
