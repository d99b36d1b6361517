#include "battle/controller/CameraManager.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CameraManager);

}  // namespace vx
