#include "map/screens/MapScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MapScreen);

}  // namespace vx
