#include "battle/ui/ZKRGuiManager.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(ZKRGuiManager);

}  // namespace vx
