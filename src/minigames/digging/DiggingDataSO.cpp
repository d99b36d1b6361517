#include "minigames/digging/DiggingDataSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(DiggingDataSO);

}  // namespace vx
