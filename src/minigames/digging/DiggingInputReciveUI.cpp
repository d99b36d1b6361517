/*
 * Turns a click on the element into a call of the stored callback, once the click's position has
 * been kept for its handler.
 */
#include "minigames/digging/DiggingInputReciveUI.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(DiggingInputReciveUI);

void DiggingInputReciveUI::Describe(Fields& f) {
    f.Operation("OnButtonClick_Input", this, &DiggingInputReciveUI::OnButtonClick_Input);
}

void DiggingInputReciveUI::Init(Action onClick) {
    _onClick = std::move(onClick);
}

void DiggingInputReciveUI::OnButtonClick_Input() {
    if (_onClick) _onClick();
}

void DiggingInputReciveUI::OnPointerClick(const Pointer& pointer) {
    // Stored first, so a callback that reads LastPosition gets this tap.
    _lastPosition = pointer.position;
    OnButtonClick_Input();
}

}  // namespace vx
