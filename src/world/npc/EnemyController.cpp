#include "world/npc/EnemyController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EnemyController);

}  // namespace vx
