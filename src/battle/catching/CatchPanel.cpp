#include "battle/catching/CatchPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CatchPanel);

}  // namespace vx
