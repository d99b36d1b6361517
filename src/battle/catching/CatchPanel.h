#pragma once

#include "engine/scene/Component.h"

namespace vx {

// TODO(battle): the balls, the roll and the release.
/// The panel from which the player throws a ball at a beaten wild creature.
class CatchPanel : public Component {
public:
    /// Opens the choice of a ball.
    void OnClick_Catch() {}
};

}  // namespace vx
