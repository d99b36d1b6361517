#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The body of a person other than the player.
class EnemyController : public Component {
    // TODO(world): walking and fighting.
};

}  // namespace vx
