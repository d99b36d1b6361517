#include "battle/turns/EnemyAI.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EnemyAI);

}  // namespace vx
