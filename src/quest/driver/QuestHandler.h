#pragma once

#include <memory>
#include <vector>

#include "core/template/CustomAsyncOperation.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Ref.h"

namespace vx {

class BaseQuestStep;
class QuestDataAssetSO;
struct QuestDataRuntime;

}  // namespace vx

/// Runs the main story: it keeps the live object of the current step, and when that step is done it moves the saved
/// record on, grants a finished quest's rewards and swaps the step objects, all behind the fade.
namespace vx::QuestHandler {

/// The quest that the markers lead to, or the set of live steps, changed.
Callbacks<>& OnChangedQuestStepNavigate();
/// The quests' notification dot changed.
Callbacks<>& OnNotifyQuestChanged();
/// A step was done and its quest goes on.
Callbacks<>& OnCompleteQuestStep();
/// The last step of a quest was done.
Callbacks<>& OnCompleteQuest();

/// The live steps: the current one, or none once the story is over or while a completion swaps them.
const std::vector<Ref<BaseQuestStep>>& ListCurrentQuestStep();
/// The story as authored.
const QuestDataAssetSO& QuestDataAsset();

/// Loads the current step; done also when there is none, or when it cannot be loaded.
AsyncHandle InitAsync();
void StartQuests();
/// Moves the saved record past the step and puts the next step in its place. Run it behind the fade.
AsyncHandle CompleteQuestStep(BaseQuestStep& oldQuestStep);
/// Null stops the markers.
void SetNavigateQuest(std::shared_ptr<QuestDataRuntime> questDataRuntime);

}  // namespace vx::QuestHandler
