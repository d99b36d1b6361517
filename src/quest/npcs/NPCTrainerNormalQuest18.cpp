/*
 * Ties one trainer's fight and marker to a single bit in its step's flags. Beaten reads the bit at
 * npcSaveID, and both CanFight and IsNavigate are masked by it, so a stage that switches them on
 * again has no effect once the bit is set. OnLoseFight sets the bit, then drops the marker, then
 * tells its listeners.
 */
#include "quest/npcs/NPCTrainerNormalQuest18.h"

#include <algorithm>

#include "base/Log.h"
#include "quest/steps/Quest18FightNPCStep.h"

namespace vx {

VX_REGISTER(NPCTrainerNormalQuest18);

void NPCTrainerNormalQuest18::Describe(Fields& f) {
    NPCTrainerNormalQuest::Describe(f);
    f.Require("quest18FightNPCStep", quest18FightNPCStep);
    f.Add("npcSaveID", npcSaveID);
}

void NPCTrainerNormalQuest18::Validate() const {
    NPCTrainerNormalQuest::Validate();
    Expect(npcSaveID >= 0, "{}: npcSaveID indexes the step's flags", GetObject().FullName());
    // The step's arrow pairs the guard at place i of its list with flag i.
    if (!quest18FightNPCStep) return;
    const auto& guards = quest18FightNPCStep->npcsInQuestStep;
    const auto place =
        std::ranges::find_if(guards, [this](const Ref<NpcController>& npc) { return npc.Get() == this; });
    // The trainer at place 2 of npcsInQuestStep must have npcSaveID 2; a trainer absent from the
    // list fails too.
    Expect(place != guards.end() && place - guards.begin() == npcSaveID,
           "{}: npcSaveID {} must be its place in the step's npcsInQuestStep", GetObject().FullName(), npcSaveID);
}

bool NPCTrainerNormalQuest18::Beaten() const {
    if (!quest18FightNPCStep || !quest18FightNPCStep->QuestDataRuntimeOf()) return false;
    const std::vector<bool>& flags = quest18FightNPCStep->QuestStepBitDigits();
    // Without runtime data, or with an index outside the flags, the trainer counts as unbeaten.
    return npcSaveID >= 0 && npcSaveID < std::ssize(flags) && flags[npcSaveID];
}

bool NPCTrainerNormalQuest18::CanFight() const {
    return _canFight && !Beaten();
}

bool NPCTrainerNormalQuest18::IsNavigate() const {
    return _isNavigate && !Beaten();
}

void NPCTrainerNormalQuest18::OnLoseFight() {
    if (quest18FightNPCStep && quest18FightNPCStep->QuestDataRuntimeOf()) {
        std::vector<bool>& flags = quest18FightNPCStep->QuestStepBitDigits();
        if (npcSaveID >= 0 && npcSaveID < std::ssize(flags)) {
            flags[npcSaveID] = true;
        } else {
            Log::Warning("{} has no flag {} in its step", GetObject().FullName(), npcSaveID);
        }
    }
    // The flag is already set here, so the marker callback and the onLoseFight listeners find the
    // trainer beaten.
    SetNavigate(false);
    onLoseFight.Raise();
}

}  // namespace vx
