#include "battle/ui/EnemyHPBarUI.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EnemyHPBarUI);

}  // namespace vx
