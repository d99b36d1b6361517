#include "world/objects/RewardPopup.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(RewardPopup);

}  // namespace vx
