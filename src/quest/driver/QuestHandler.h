#pragma once

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Callbacks.h"

namespace vx::QuestHandler {

/// Raised when the quest that the markers lead to, or its step, changes.
Callbacks<>& OnChangedQuestStepNavigate();
/// Raised when the quests' notification dot changes.
Callbacks<>& OnNotifyQuestChanged();

/// Loads the current steps of the story.
AsyncHandle InitAsync();
void StartQuests();

}  // namespace vx::QuestHandler
