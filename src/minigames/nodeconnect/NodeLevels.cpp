/*
 * Registers the door layout asset and requires its column data.
 */
#include "minigames/nodeconnect/NodeLevels.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NodeLevels);

void NodeLevels::Describe(Fields& f) {
    f.Require("configNode", configNode);
}

}  // namespace vx
