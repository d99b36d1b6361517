#include "map/format/InteracableAssetsSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(InteracableAssetsSO);

}  // namespace vx
