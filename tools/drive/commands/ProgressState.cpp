/*
 * Adds the saved game's progress to the driver's state report: place, quest, money, creatures,
 * skills and what is unlocked in the current world. It only reads the save data, and it is
 * registered as a contributor to the state, not as a command.
 */
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "drive/Commands.h"

namespace vx::drive {

namespace {

std::shared_ptr<QuestDataRuntime> CurrentQuest() {
    const int current = QuestData().currentMainQuestID;
    // Matched by ID, not by position; the result is null when the current quest has no record.
    return QuestData().listMainQuestDataCompleteRuntime.FindIf([&](const auto& q) { return q.questId == current; });
}

/// The skills held, as "break surf teleport" or a part of it.
std::string Skills() {
    std::vector<std::string_view> held;
    if (UserData().canBreaking) held.emplace_back("break");
    if (UserData().canSurfing) held.emplace_back("surf");
    if (UserData().canTeleporting) held.emplace_back("teleport");
    return fmt::format("{}", fmt::join(held, " "));
}

/// Adds nothing until the save files have been read.
void DescribeProgress(Json& state) {
    // The existence check comes first, so that Instance() is asked only when there is one.
    if (!DataRuntimeManager::CheckIfExist() || !DataRuntimeManager::Instance()->InitDone()) return;
    state["world"] = TransformData().currentWorldID;
    state["room"] = TransformData().currentIndoorID;
    state["floor"] = TransformData().currentIndoorLayer;
    state["quest"] = QuestData().currentMainQuestID;
    const auto quest = CurrentQuest();
    // Without a record both step and stage read 0, which for the stage is also the value of a step
    // just begun.
    state["step"] = quest ? quest->questStep.questStepID : 0;
    state["stage"] = quest ? quest->questStep.questStepProgress : 0;
    state["coin"] = UserData().Coin();
    state["food"] = UserData().Food();
    state["diamond"] = UserData().Diamond();
    state["creatures"] = UserData().GetTotalMonsters();
    // Counted from 0, in the collection's order, the starter first.
    Json::Array levels;
    // A creature whose level is shown as 5 is listed as 4.
    for (const auto& creature : UserData().unlockedMonsters) levels.emplace_back(creature->level);
    state["levels"] = std::move(levels);
    state["starter"] = UserData().firstMonsterFollow;
    state["badges"] = BagData().badges.size();
    state["skills"] = Skills();
    // Of the current world's records.
    const auto map = WorldData().GetMapDataRuntime(TransformData().currentWorldID);
    // This can fall when the player moves to another world, since only the current world's
    // waypoints count.
    state["waypoints"] =
        std::ranges::count_if(map->listTeleportWaypointDataRuntimes, [](const auto& w) { return w->isActive; });
    state["elevatorFloors"] =
        std::ranges::count_if(map->listIndoorDataRuntime, [](const auto& f) { return f->unlockInElevator; });
}

const bool registered = AddState(DescribeProgress);

}  // namespace

}  // namespace vx::drive
