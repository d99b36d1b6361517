#pragma once

#include "engine/scene/Callbacks.h"

/// What a new day does to the daily rewards.
namespace vx::DailyHandler {

/// Raised when the daily notification dot changes.
Callbacks<>& OnNotifyDailyChanged();

/// Makes today's reward claimable and lights its dot.
void ResetDailyReward();

/// With `reset`: resets the holiday quests and the daily reward, and notes today as the last visit.
void Init(bool reset);

}  // namespace vx::DailyHandler
