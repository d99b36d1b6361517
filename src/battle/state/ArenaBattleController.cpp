#include "battle/state/ArenaBattleController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ArenaBattleController);

}  // namespace vx
