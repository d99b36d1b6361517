/*
 * Keeps the player's place in the story. currentMainQuestID selects a record in the list, which is
 * found or made on demand and then cached; the completing methods work on that cached record. The
 * cache is not among the described fields, so GetCurrentMainQuest has to run before either of
 * them.
 */
#include "core/save/records/UserQuestDataRuntime.h"

#include "engine/fields/Fields.h"

namespace vx {

void QuestStepRuntimeData::Describe(Fields& f) {
    f.Add("questStepID", questStepID);
    f.Add("questStepProgress", questStepProgress);
    f.Add("questStepDigits", questStepDigits);
    f.Add("questStepCurrentDigits", questStepCurrentDigits);
}

void QuestDataRuntime::Describe(Fields& f) {
    f.Add("questId", questId);
    f.Add("questStep", questStep);
    f.Add("isCompleted", isCompleted);
    f.Add("questType", questType);
}

std::shared_ptr<QuestDataRuntime> UserQuestDataRuntime::GetCurrentMainQuest(int maxQuestCount) {
    auto& current = _currentMainQuestDataRuntime;
    // A cached quest is returned whatever the count. Otherwise, with 10 quests, ids 0 to 9 get a
    // record and 10 gives null.
    if (current || currentMainQuestID >= maxQuestCount) return current;
    // Searching first picks up an existing record with its step progress instead of appending a
    // second one.
    current = listMainQuestDataCompleteRuntime.FindIf(
        [this](const QuestDataRuntime& quest) { return quest.questId == currentMainQuestID; });
    if (!current) current = listMainQuestDataCompleteRuntime.Append({.questId = currentMainQuestID});
    return current;
}

bool UserQuestDataRuntime::CompleteCurrentMainQuestStep(int maxQuestStepCount) {
    QuestStepRuntimeData& step = RequireCurrent().questStep;
    ++step.questStepID;
    step.questStepProgress = 0;
    step.questStepDigits.clear();
    return step.questStepID >= maxQuestStepCount;
}

bool UserQuestDataRuntime::CompleteCurrentMainQuest(int maxQuestCount) {
    RequireCurrent().isCompleted = true;
    ++currentMainQuestID;
    // Cleared before the call below, which would otherwise return the finished quest.
    _currentMainQuestDataRuntime = nullptr;
    return GetCurrentMainQuest(maxQuestCount) != nullptr;
}

QuestDataRuntime& UserQuestDataRuntime::RequireCurrent() const {
    Expect(_currentMainQuestDataRuntime != nullptr, "there is no current main quest");
    return *_currentMainQuestDataRuntime;
}

void UserQuestDataRuntime::Describe(Fields& f) {
    f.Add("listMainQuestDataCompleteRuntime", listMainQuestDataCompleteRuntime);
    f.Add("currentMainQuestID", currentMainQuestID);
}

}  // namespace vx
