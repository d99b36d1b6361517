#pragma once

#include "engine/scene/Component.h"

namespace vx {

class MonsterController;

// TODO(battle): the balls, the roll and the release.
/// The panel from which the player throws a ball at a beaten wild creature.
class CatchPanel : public Component {
public:
    /// The beaten creature, handed over when it faints.
    Ref<MonsterController> monster;

    /// Opens the choice of a ball.
    void OnClick_Catch() {}
};

}  // namespace vx
