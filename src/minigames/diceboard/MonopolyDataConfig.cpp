/*
 * Ties the members of the three table rows to the key strings that name them as fields; the
 * strings are data keys, capitals included, and do not follow a renamed member.
 */
#include "minigames/diceboard/MonopolyDataConfig.h"

#include "engine/fields/Fields.h"

namespace vx {

void MonopolyDataConfig::Describe(Fields& f) {
    f.Add("round", round);
    f.Add("block1", block1);
    f.Add("item", item);
    f.Add("value", value);
}

void MonopolyRoundConfig::Describe(Fields& f) {
    f.Add("roundID", roundID);
    f.Add("count", count);
}

void MonopolyAchievementData::Describe(Fields& f) {
    f.Add("Turn", Turn);
    f.Add("Item", Item);
    f.Add("Value", Value);
}

}  // namespace vx
