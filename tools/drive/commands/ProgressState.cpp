#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"

namespace vx::drive {

namespace {

int CurrentStep() {
    const int current = QuestData().currentMainQuestID;
    const auto quest =
        QuestData().listMainQuestDataCompleteRuntime.FindIf([&](const auto& q) { return q.questId == current; });
    return quest ? quest->questStep.questStepID : 0;
}

/// Adds nothing until the save files have been read.
void DescribeProgress(Json& state) {
    if (!DataRuntimeManager::CheckIfExist() || !DataRuntimeManager::Instance()->InitDone()) return;
    state["world"] = TransformData().currentWorldID;
    state["room"] = TransformData().currentIndoorID;
    state["floor"] = TransformData().currentIndoorLayer;
    state["quest"] = QuestData().currentMainQuestID;
    state["step"] = CurrentStep();
    state["coin"] = UserData().Coin();
    state["food"] = UserData().Food();
    state["diamond"] = UserData().Diamond();
    state["creatures"] = UserData().GetTotalMonsters();
    state["starter"] = UserData().firstMonsterFollow;
    state["badges"] = BagData().badges.size();
}

const bool registered = AddState(DescribeProgress);

}  // namespace

}  // namespace vx::drive
