#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The rod in the player's hand.
// TODO(minigames): the float, the cast and the pull.
class FishingRodController : public Component {
public:
    void BeginAction() {}
    /// Whether that pull landed the catch.
    bool Pull() { return false; }
    void EndAction() {}
};

}  // namespace vx
