/*
 * Replaces the roster in data after the base InitQuest, so the starter-based choice stands.
 */
#include "quest/npcs/NPCTrainerFollowQuestIntro.h"

namespace vx {

VX_REGISTER(NPCTrainerFollowQuestIntro);

void NPCTrainerFollowQuestIntro::InitQuest() {
    NPCTrainerFollowQuest::InitQuest();
    data.monsters = starters.Roster();
}

}  // namespace vx
