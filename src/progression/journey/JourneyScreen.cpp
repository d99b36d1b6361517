#include "progression/journey/JourneyScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(JourneyScreen);

}  // namespace vx
