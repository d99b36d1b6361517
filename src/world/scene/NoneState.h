#pragma once

#include "world/scene/IState.h"

namespace vx {

/// The player takes no part in the overworld.
class NoneState : public IState {};

}  // namespace vx
