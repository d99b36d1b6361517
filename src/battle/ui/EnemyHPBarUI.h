#pragma once

#include "engine/scene/Component.h"

namespace vx {

// TODO(ui): the row of the in-battle panel, with its name, icons and bar.
/// A health row of the battle screen that follows one creature's HUD.
class EnemyHPBarUI : public Component {
public:
    void SetHealthValue(float /*healthValue*/, float /*maxHealth*/) {}
};

}  // namespace vx
