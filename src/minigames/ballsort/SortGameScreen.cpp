#include "minigames/ballsort/SortGameScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(SortGameScreen);

}  // namespace vx
