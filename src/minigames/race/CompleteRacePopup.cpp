#include "minigames/race/CompleteRacePopup.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CompleteRacePopup);

}  // namespace vx
