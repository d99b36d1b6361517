/*
 * Works out grid sizes, fragment merges, hatch rolls and time texts without touching the save
 * records.
 */
#include "progression/bag/BagRules.h"

#include <algorithm>

#include "core/services/VazuzeUtils.h"
#include "engine/math/Random.h"
#include "progression/bag/EggController.h"

namespace vx::BagRules {

int GridSize(int entries) {
    // 12 entries give 12 / 4 * 4 + 4 = 16 cards, while 5 give 8, which is raised to 12.
    return std::max(LEAST_CARDS, entries / CARDS_PER_ROW * CARDS_PER_ROW + CARDS_PER_ROW);
}

int EggOfFragment(int fragmentId) {
    return fragmentId >= FIRST_FRAGMENT && fragmentId <= LAST_FRAGMENT ? fragmentId - FRAGMENT_TO_EGG : -1;
}

Hatch RollHatch(const EggController& egg, Random& random) {
    if (egg.monsterIds.empty()) return {};
    const int species = random.Pick(egg.monsterIds);
    return {.species = species, .level = random.Range(egg.levelMin, egg.levelMax)};
}

std::string TimeLeftText(DateTime expiry, DateTime now) {
    // A past expiry gives a negative span, which is raised to zero.
    return VazuzeUtils::GetTimeLeft(std::max(expiry - now, TimeSpan{}));
}

}  // namespace vx::BagRules
