#include "quest/dialogue/Warning.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Warning);

}  // namespace vx
