#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A door that a pipe puzzle opens.
class UnlockableDoor : public Component {
    // TODO(map): the lock.
public:
    int id = 0;

    void OnWin() {}
};

}  // namespace vx
