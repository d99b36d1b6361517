#include "world/npc/NpcController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NpcController);

}  // namespace vx
