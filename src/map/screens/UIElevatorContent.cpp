#include "map/screens/UIElevatorContent.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UIElevatorContent);

}  // namespace vx
