#include "ui/BaseScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BaseScreen);

}  // namespace vx
