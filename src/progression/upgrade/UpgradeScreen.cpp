#include "progression/upgrade/UpgradeScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UpgradeScreen);

}  // namespace vx
