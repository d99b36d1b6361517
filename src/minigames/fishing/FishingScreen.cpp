#include "minigames/fishing/FishingScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(FishingScreen);

}  // namespace vx
