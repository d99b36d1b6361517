#include "map/controllers/WorldMapController.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(WorldMapController);

void WorldMapController::SetNpcsActive(bool) {
    // TODO(map): switch both maps' NPC holders.
}

}  // namespace vx
