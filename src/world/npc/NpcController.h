#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The base of everything on a map that talks or fights.
class NpcController : public Component {
    // TODO(world): the whole behaviour.
};

}  // namespace vx
