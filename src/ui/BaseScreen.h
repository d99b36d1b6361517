#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The base of every full screen.
class BaseScreen : public Component {
    // TODO(ui): showing and hiding.
};

}  // namespace vx
