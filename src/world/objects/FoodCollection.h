#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Flies picked food to its counter when it is activated.
class FoodCollection : public Component {
    // TODO(world): the flight.
};

}  // namespace vx
