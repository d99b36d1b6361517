#pragma once

#include <memory>
#include <vector>

#include "core/data/AchievementDataConfig.h"
#include "engine/scene/Callbacks.h"

namespace vx {

struct AchievementDataRuntime;

/// Counts what the player does towards the achievements. Every report of progress comes through here.
namespace AchievementHandler {

/// Both are raised, in this order, for each achievement that a report finds claimable.
Callbacks<>& OnNotifyAchievementChanged();
Callbacks<>& OnCompleteAchievement();

/// Adds `completion` to every achievement of the type whose current tier has that condition, and lights the dot for
/// each one of them that can then be claimed.
void OnPerformAchievementQuest(AchievementType type, int completion,
                               int condition = AchievementQuestDataConfig::NO_CONDITION);

/// The saved progress of every achievement of the type, in table order, made where it is missing.
std::vector<std::shared_ptr<AchievementDataRuntime>> GetAchievementDataRuntime(AchievementType type);

/// A tier waits to be claimed: not all are claimed, and the counter has reached the current one's target.
bool IsClaimable(const AchievementDataConfig& config, const AchievementDataRuntime& progress);

}  // namespace AchievementHandler

}  // namespace vx
