/*
 * Puts the starter-based roster into the layout first, because the base InitQuest follows it.
 */
#include "quest/npcs/NPCMonsterFollowQuest2.h"

namespace vx {

VX_REGISTER(NPCMonsterFollowQuest2);

void NPCMonsterFollowQuest2::InitQuest() {
    layout.npcDataConfig.monsters = starters.Roster();
    NPCMonsterFollowQuest::InitQuest();
}

}  // namespace vx
