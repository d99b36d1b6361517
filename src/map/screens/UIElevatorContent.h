#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The elevator's floor picker.
class UIElevatorContent : public Component {
    // TODO(map): the floors.
public:
    void Init(int /*world*/, int /*room*/, int /*floor*/) {}
    void DoShow() {}
    void DoHide() { SetHide(); }
    void SetHide() { SetActive(false); }
};

}  // namespace vx
