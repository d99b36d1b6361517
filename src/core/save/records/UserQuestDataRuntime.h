#pragma once

#include <cstdint>

#include "core/save/records/RecordList.h"

namespace vx {

class Fields;

enum class QuestType { Main, Side, Daily };

/// How far the player is within one quest.
struct QuestStepRuntimeData {
    int questStepID = 0;
    int questStepProgress = 0;
    /// One flag for each target of the step, sized by the step itself.
    std::vector<bool> questStepDigits;
    /// Only a part of the file format.
    std::uint8_t questStepCurrentDigits = 0;

    void Describe(Fields& f);
};

struct QuestDataRuntime {
    int questId = 0;
    QuestStepRuntimeData questStep;
    bool isCompleted = false;
    QuestType questType = QuestType::Main;

    void Describe(Fields& f);
};

/// The story's counters. The quest driver knows how many quests and steps there are and passes those numbers in.
class UserQuestDataRuntime {
public:
    /// Every main quest reached, the current one included.
    RecordList<QuestDataRuntime> listMainQuestDataCompleteRuntime;
    int currentMainQuestID = 0;

    /// The current quest's record, made when first asked for; null after the last quest.
    std::shared_ptr<QuestDataRuntime> GetCurrentMainQuest(int maxQuestCount);
    /// Moves on to the next step and returns true when the quest has none left. Needs a current quest.
    bool CompleteCurrentMainQuestStep(int maxQuestStepCount);
    /// Moves on to the next quest and returns true when there is one. Needs a current quest.
    bool CompleteCurrentMainQuest(int maxQuestCount);

    /// The quest that the markers lead to, or null. It is not saved.
    std::shared_ptr<QuestDataRuntime> GetCurrentNavigateQuest() const { return _currentQuestDataRuntime; }
    void SetCurrentNavigateQuest(std::shared_ptr<QuestDataRuntime> quest) {
        _currentQuestDataRuntime = std::move(quest);
    }

    void Describe(Fields& f);

private:
    QuestDataRuntime& RequireCurrent() const;

    std::shared_ptr<QuestDataRuntime> _currentQuestDataRuntime;
    std::shared_ptr<QuestDataRuntime> _currentMainQuestDataRuntime;
};

}  // namespace vx
