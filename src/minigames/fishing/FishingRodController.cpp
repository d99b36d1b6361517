#include "minigames/fishing/FishingRodController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FishingRodController);

}  // namespace vx
