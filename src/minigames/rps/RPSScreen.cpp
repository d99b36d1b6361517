#include "minigames/rps/RPSScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(RPSScreen);

}  // namespace vx
