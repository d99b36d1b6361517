#include "world/cameras/CameraController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(CameraController);

}  // namespace vx
