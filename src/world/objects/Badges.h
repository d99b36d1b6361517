#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A badge on the preview stage.
class Badges : public Component {
    // TODO(world): the view contract.
};

}  // namespace vx
