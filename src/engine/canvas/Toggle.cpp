/*
 * Flips a state, and in a group turns the others off through their own SetOn before showing and
 * announcing itself.
 */
#include "engine/canvas/Toggle.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Toggle);

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f.Add("on", _isOn);
    f.Add("onLook", onLook);
    f.Add("offLook", offLook);
    f.Add("group", group);
    f.Operation("SetOn", this, &Toggle::SetOn);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!Answers()) return;
    // In a group a click can only turn on, so the one that is on stays on; onClick is raised all
    // the same.
    SetOn(group || !_isOn);
    onClick.Raise();
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) return;
    if (on && group) {
        for (Toggle* other : group->GetAllInChildren<Toggle>()) {
            // Toggles that lie below but name another group are left alone.
            if (other != this && other->group == group) other->SetOn(false);
        }
    }
    Show();
    onValueChanged.Raise(on);
}

void Toggle::Show() const {
    if (onLook) onLook->SetActive(_isOn);
    if (offLook) offLook->SetActive(!_isOn);
}

}  // namespace vx
