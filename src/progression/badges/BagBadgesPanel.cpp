#include "progression/badges/BagBadgesPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BagBadgesPanel);

}  // namespace vx
