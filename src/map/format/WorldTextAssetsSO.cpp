#include "map/format/WorldTextAssetsSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(WorldTextAssetsSO);

}  // namespace vx
