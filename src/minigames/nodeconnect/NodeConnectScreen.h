#pragma once

#include "engine/scene/Callbacks.h"
#include "ui/BaseScreen.h"

namespace vx {

/// The pipe puzzle of a locked door.
class NodeConnectScreen : public BaseScreen {
    // TODO(minigames): the puzzle.
public:
    void SetActionOnWin(Action /*onWin*/, int /*doorID*/) {}
};

}  // namespace vx
