/*
 * Adds a click event to Control and raises it only while the control answers.
 */
#include "engine/canvas/Button.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Button);

void Button::Describe(Fields& f) {
    Control::Describe(f);
    f.Add("onClick", onClick);
}

void Button::OnPointerClick(const Pointer&) {
    if (Answers()) onClick.Raise();
}

}  // namespace vx
