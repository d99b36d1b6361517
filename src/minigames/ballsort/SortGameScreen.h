#pragma once

#include "ui/BaseScreen.h"

namespace vx {

/// The ball-sort puzzle, which keeps its board between visits and hides itself.
class SortGameScreen : public BaseScreen {
    // TODO(minigames): the puzzle.
};

}  // namespace vx
