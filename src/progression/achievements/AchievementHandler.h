#pragma once

#include "core/data/AchievementDataConfig.h"
#include "engine/scene/Callbacks.h"

/// Counts what the player does towards the achievements.
namespace vx::AchievementHandler {

/// Both are raised, in this order, for each achievement that a report finds claimable.
Callbacks<>& OnNotifyAchievementChanged();
Callbacks<>& OnCompleteAchievement();

/// Adds `completion` to every achievement of the type whose current tier has that condition.
void OnPerformAchievementQuest(AchievementType type, int completion,
                               int condition = AchievementQuestDataConfig::NO_CONDITION);

}  // namespace vx::AchievementHandler
