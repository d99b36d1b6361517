/*
 * Exposes one board column's node references to the field system, all required.
 */
#include "minigames/nodeconnect/ColNode.h"

#include "engine/fields/Fields.h"
#include "minigames/nodeconnect/Node.h"

namespace vx {

VX_REGISTER(ColNode);

void ColNode::Describe(Fields& f) {
    f.Require("nodes", nodes);
}

}  // namespace vx
