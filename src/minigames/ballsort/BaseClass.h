#pragma once

#include "engine/scene/Callbacks.h"
#include "engine/scene/Component.h"

namespace vx {

/// The base of the puzzle's board, tubes and flow: a component that can run something a little later.
class BaseClass : public Component {
public:
    /// Runs `action` once after that many seconds of game time, unless the object is switched off or destroyed first.
    void doSmthAfter(float time, Action action);
};

}  // namespace vx
