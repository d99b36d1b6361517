#include "minigames/nodeconnect/NodeConnectScreen.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NodeConnectScreen);

}  // namespace vx
