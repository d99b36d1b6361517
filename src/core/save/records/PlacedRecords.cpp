/*
 * Registers the state of objects placed on maps and in rooms with the field list, each record
 * under fixed names and with its default values as the starting state.
 */
#include "core/save/records/PlacedRecords.h"

#include "engine/fields/DateCodec.h"
#include "engine/fields/Fields.h"

namespace vx {

void NPCDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("fighted", fighted);
    f.Add("timer", timer);
    f.Add("giftClaimed", giftClaimed);
    f.Add("fightCount", fightCount);
    f.Add("winCount", winCount);
    f.Add("respawnTime", respawnTime);
    f.Add("canPass", canPass);
    f.Add("isVisible", isVisible);
    // Tells a record that the NPC has filled from a new one that still holds defaults.
    f.Add("hasInit", hasInit);
}

void CollectableDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("isCollected", isCollected);
}

void BreakableWallDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("isBreak", isBreak);
}

void BreakableChestDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("isBreak", isBreak);
    // Kept apart from isBreak, so a chest can be broken with its reward still unclaimed.
    f.Add("hasClaimReward", hasClaimReward);
}

void TeleportWaypointDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("isActive", isActive);
}

void UnlockableDoorDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("isUnlock", isUnlock);
}

void IndoorElevatorDataRuntime::Describe(Fields& f) {
    f.Add("id", id);
}

void FishingAreaDataRuntime::Describe(Fields& f) {
    // The area registers no id of its own; it sits inside this nested record.
    f.Add("dataRuntime", dataRuntime);
}

}  // namespace vx
