#include "map/format/IndoorLayoutAssetSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(IndoorLayoutAssetSO);

}  // namespace vx
