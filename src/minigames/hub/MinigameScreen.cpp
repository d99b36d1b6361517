#include "minigames/hub/MinigameScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MinigameScreen);

}  // namespace vx
