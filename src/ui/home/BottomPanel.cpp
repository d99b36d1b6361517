#include "ui/home/BottomPanel.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(BottomPanel);

void BottomPanel::RedrawButtons() {
    // TODO(ui): draw the buttons.
}

}  // namespace vx
