#include "minigames/race/MonsterRaceAssetSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonsterRaceAssetSO);

}  // namespace vx
