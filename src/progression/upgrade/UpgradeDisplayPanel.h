#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

/// Shows a level-up or an evolution.
class UpgradeDisplayPanel : public Component {
    // TODO(progression/upgrade): the display.
public:
    /// The hatch of an egg that the preview stage shows: species `id` at level index `level` and stage `evoLevel`.
    void OpenEggAction(int /*id*/, int /*level*/, int /*evoLevel*/, Action onClose) { Call(onClose); }
};

}  // namespace vx
