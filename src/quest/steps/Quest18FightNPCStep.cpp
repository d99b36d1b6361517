/*
 * Tracks a group of guards with one saved flag each. InitCustom makes the flags, the guards set
 * them, and OnCompleteFight checks whether any is still clear. GuideTarget reads the same flags to
 * lead the arrow to a guard not yet beaten, so flags and npcsInQuestStep must keep the same order.
 */
#include "quest/steps/Quest18FightNPCStep.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"
#include "quest/npcs/NPCTrainerNormalQuest18.h"
#include "world/npc/NpcController.h"
#include "world/player/BaseController.h"

namespace vx {

VX_REGISTER(Quest18FightNPCStep);

void Quest18FightNPCStep::Describe(Fields& f) {
    GuideArrowStep::Describe(f);
    f.Add("npcNeedFightCount", npcNeedFightCount);
    f.Operation("InitCustom", this, &Quest18FightNPCStep::InitCustom);
    f.Operation("OnCompleteFight", this, &Quest18FightNPCStep::OnCompleteFight);
}

void Quest18FightNPCStep::Validate() const {
    GuideArrowStep::Validate();
    Expect(customInits.Calls("InitCustom"), "bind InitCustom to customInits, or the guards' flags are never made");
    Expect(npcNeedFightCount >= 1, "npcNeedFightCount must be at least 1");
    // The arrow pairs the guard at place i with flag i.
    Expect(std::ssize(npcsInQuestStep) == npcNeedFightCount,
           "list exactly npcNeedFightCount guards in npcsInQuestStep");
    // Only a guard of this step marks its flag when beaten; any other NPC would leave the step unable to end.
    for (const Ref<NpcController>& npc : npcsInQuestStep) {
        // A cast from null gives null, so an empty entry fails the check below as well, and the
        // message names it as such.
        const auto* guard = dynamic_cast<const NPCTrainerNormalQuest18*>(npc.Get());
        Expect(guard && guard->quest18FightNPCStep.Get() == this,
               "{} in npcsInQuestStep must be an NPCTrainerNormalQuest18 whose quest18FightNPCStep is this step",
               npc ? npc->GetObject().FullName() : std::string("an empty entry"));
    }
}

void Quest18FightNPCStep::InitCustom() {
    PrepareFlags(npcNeedFightCount);
}

void Quest18FightNPCStep::OnCompleteFight() {
    // Meant to be called after each win, with the winner's flag already set: with three guards and
    // flags 1, 0, 1 nothing happens, and the win that fills the middle one moves the stage on.
    if (AllFlagsSet(npcNeedFightCount)) NextQuestStepProgress(true);
}

std::optional<Vec3> Quest18FightNPCStep::GuideTarget(const Vec3& player) {
    const std::vector<bool>& flags = QuestStepBitDigits();
    std::optional<Vec3> closest;
    float best = 0;
    // Stops at the shorter of the two lists, so before InitCustom has made the flags there is no
    // target and no read past the end.
    for (int i = 0; i < std::ssize(npcsInQuestStep) && i < std::ssize(flags); ++i) {
        if (flags[i] || !npcsInQuestStep[i]) continue;
        // A guard on patrol is where its body walks.
        const NpcController& npc = *npcsInQuestStep[i];
        const Vec3 at = npc.character ? npc.character->Position() : npc.Position();
        // Squared lengths sort the same way as true ones and need no square root: guards 3 and 5
        // away compare as 9 and 25.
        const float distance = SquaredLength(at - player);
        // The first candidate is taken whatever its distance, so the starting 0 in best is never
        // compared; on a tie the earlier guard stays.
        if (!closest || distance < best) {
            closest = at;
            best = distance;
        }
    }
    // Still empty when each listed guard is beaten or missing.
    return closest;
}

}  // namespace vx
