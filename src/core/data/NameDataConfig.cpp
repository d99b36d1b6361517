/*
 * Describes a suggested name and its gender to Fields, both through Require.
 */
#include "core/data/NameDataConfig.h"

#include "engine/fields/Fields.h"

namespace vx {

void NameDataConfig::Describe(Fields& f) {
    f.Require("name", name);
    f.Require("gender", gender);
}

}  // namespace vx
