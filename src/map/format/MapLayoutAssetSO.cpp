#include "map/format/MapLayoutAssetSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MapLayoutAssetSO);

}  // namespace vx
