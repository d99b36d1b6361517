/*
 * Pairs the members of a placed character, and of the path it walks, with names for Fields. Both
 * methods do nothing but list, and each name is spelled like its member. The names are plain
 * strings, so renaming a member does not change them.
 */
#include "map/format/NPCDataConfig.h"

#include "engine/fields/Fields.h"

namespace vx {

void PatrolPathDataConfig::Describe(Fields& f) {
    f.Add("patrolPathMode", patrolPathMode);
    f.Add("pathWaypointLocalPos", pathWaypointLocalPos);
    f.Add("waitTime", waitTime);
    f.Add("disappearTime", disappearTime);
}

void NPCDataConfig::Describe(Fields& f) {
    f.Add("id", id);
    f.Add("giftType", giftType);
    f.Add("missionType", missionType);
    f.Add("miniGame", miniGame);
    f.Add("surfing", surfing);
    f.Add("monsterID", monsterID);
    f.Add("localPosition", localPosition);
    f.Add("localEulerAngles", localEulerAngles);
    f.Add("localModelScale", localModelScale);
    f.Add("center", center);
    f.Add("size", size);
    f.Add("beginRadius", beginRadius);
    f.Add("endRadius", endRadius);
    // One entry hands over the whole path, whose four names come from
    // PatrolPathDataConfig::Describe; a new path field belongs there.
    f.Add("patrolPathData", patrolPathData);
    f.Add("npcType", npcType);
    f.Add("specialActionKey", specialActionKey);
    // An EnemyDataConfig, in spite of its name, not a nested record of this type.
    f.Add("npcDataConfig", npcDataConfig);
    f.Add("fallbackVector", fallbackVector);
    f.Add("miniGameKey", miniGameKey);
    f.Add("monsterGiftId", monsterGiftId);
    f.Add("isVisible", isVisible);
    f.Add("dialogue_1_Contents", dialogue_1_Contents);
    f.Add("dialogue_2_Contents", dialogue_2_Contents);
    f.Add("dialogue_3_Contents", dialogue_3_Contents);
    f.Add("dialogue_4_Contents", dialogue_4_Contents);
}

}  // namespace vx
