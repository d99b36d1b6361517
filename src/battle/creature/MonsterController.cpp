#include "battle/creature/MonsterController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonsterController);

}  // namespace vx
