#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A gift box on the preview stage.
class GiftBoxController : public Component {
    // TODO(world): opening and rolling.
};

}  // namespace vx
