#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The elevator's floor picker.
class UIElevatorContent : public Component {
    // TODO(map): the floors.
public:
    void SetHide() { SetActive(false); }
};

}  // namespace vx
