/*
 * Describes the list of milestones as the one field of the asset.
 */
#include "minigames/diceboard/MonopolyAchievementDataSO.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonopolyAchievementDataSO);

void MonopolyAchievementDataSO::Describe(Fields& f) {
    f.Add("monopolyAchievementDatas", monopolyAchievementDatas);
}

}  // namespace vx
