#include "world/objects/Badges.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Badges);

}  // namespace vx
