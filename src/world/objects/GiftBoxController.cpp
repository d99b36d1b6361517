#include "world/objects/GiftBoxController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(GiftBoxController);

}  // namespace vx
