/*
 * Exposes a layout cell's three settings to the field system as fields.
 */
#include "minigames/nodeconnect/NodeData.h"

#include "engine/fields/Fields.h"

namespace vx {

void NodeData::Describe(Fields& f) {
    f.Add("canShow", canShow);
    f.Add("nodeType", nodeType);
    f.Add("pipeIDs", pipeIDs);
}

}  // namespace vx
