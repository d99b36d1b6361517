#include "quest/driver/QuestDataAssetSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(QuestDataAssetSO);

}  // namespace vx
