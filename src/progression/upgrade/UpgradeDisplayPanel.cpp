#include "progression/upgrade/UpgradeDisplayPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UpgradeDisplayPanel);

}  // namespace vx
