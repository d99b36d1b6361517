/*
 * Names the species, level range and merge cost as fields, and rejects levels or fragment counts
 * that are out of range.
 */
#include "progression/bag/EggController.h"

#include "base/Error.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(EggController);

void EggController::Describe(Fields& f) {
    f.Add("monsterIds", monsterIds);
    f.Add("levelMin", levelMin);
    f.Add("levelMax", levelMax);
    f.Add("fragmentRequired", fragmentRequired);
}

void EggController::Validate() const {
    // The upper end is exclusive, so levelMax may equal LEVEL_LIMIT: 300 still hatches 299 at
    // most.
    Expect(levelMin >= 0 && levelMin <= levelMax && levelMax <= LEVEL_LIMIT,
           "levelMin, levelMax: from 0 up to {}, and the least first", LEVEL_LIMIT);
    Expect(fragmentRequired > 0, "fragmentRequired: at least one fragment makes an egg");
}

}  // namespace vx
