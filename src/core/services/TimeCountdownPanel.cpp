/*
 * Hands one countdown text to all enabled panels through a shared listener list, which a panel
 * joins on enable and leaves on disable.
 */
#include "core/services/TimeCountdownPanel.h"

#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

namespace {

// Its own type keeps this list apart from other services with the same signature.
struct CountdownListeners : Callbacks<const std::string&> {};

}  // namespace

VX_REGISTER(TimeCountdownPanel);

Callbacks<const std::string&>& TimeCountdownPanel::TimeCallback() {
    return Service<CountdownListeners>();
}

void TimeCountdownPanel::Describe(Fields& f) {
    f.Add("timeTxt", timeTxt);
}

void TimeCountdownPanel::OnEnable() {
    if (!timeTxt) timeTxt = GetObject().Get<Label>();
    TimeCallback().Add(this, &TimeCountdownPanel::TimeCallbackFunc);
}

void TimeCountdownPanel::TimeCallbackFunc(const std::string& text) {
    timeTxt->SetText(text);
}

}  // namespace vx
