#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The bag's preview of one badge.
class BagBadgesPanel : public Component {
    // TODO(progression/badges): the badge on the preview stage, and its name.
public:
    void Init(int /*id*/) {}
};

}  // namespace vx
