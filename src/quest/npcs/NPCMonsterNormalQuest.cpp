/*
 * Registers the type; its behaviour comes from its bases and header.
 */
#include "quest/npcs/NPCMonsterNormalQuest.h"

namespace vx {

VX_REGISTER(NPCMonsterNormalQuest);

}  // namespace vx
