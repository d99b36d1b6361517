#include "battle/creature/EffectManager.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EffectManager);

}  // namespace vx
