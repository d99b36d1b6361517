#include "map/controllers/UnlockableDoor.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(UnlockableDoor);

}  // namespace vx
