#include "progression/badges/BagBadgesCardPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BagBadgesCardPanel);

}  // namespace vx
