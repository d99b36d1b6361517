/*
 * Registers the type; its gift lines and navigation are in the header.
 */
#include "quest/npcs/NPCTrainerNormalQuest.h"

namespace vx {

VX_REGISTER(NPCTrainerNormalQuest);

}  // namespace vx
