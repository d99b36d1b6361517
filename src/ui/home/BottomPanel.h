#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The navigation bar.
class BottomPanel : public Component {
public:
    /// Shows each button as locked or open, as the saved flags say.
    void RedrawButtons();
};

}  // namespace vx
