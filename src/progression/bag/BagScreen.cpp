#include "progression/bag/BagScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BagScreen);

}  // namespace vx
