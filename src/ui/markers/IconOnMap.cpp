/*
 * Registers a bare tag with no fields or behaviour.
 */
#include "ui/markers/IconOnMap.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(IconOnMap);

}  // namespace vx
