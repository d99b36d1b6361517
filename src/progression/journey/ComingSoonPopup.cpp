/*
 * Shows a text that the caller sets, and can close itself after a countdown. Init only writes the
 * label; StartCountdown starts a routine that replaces that text with a thank-you message.
 */
#include "progression/journey/ComingSoonPopup.h"

#include "base/Format.h"
#include "core/services/AudioManager.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

namespace {

constexpr int COUNTDOWN_SECONDS = 5;

}  // namespace

VX_REGISTER(ComingSoonPopup);

void ComingSoonPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("textComingSoon", textComingSoon);
    f.Operation("OnClick_Close", this, &ComingSoonPopup::OnClick_Close);
    f.Operation("StartCountdown", this, &ComingSoonPopup::StartCountdown);
}

void ComingSoonPopup::Init(const std::string& text) {
    textComingSoon->SetText(text);
}

void ComingSoonPopup::StartCountdown() {
    StartRoutine(IECountdown());
}

void ComingSoonPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    Close();
}

Routine ComingSoonPopup::IECountdown() {
    // Shows 5, 4, 3, 2, 1, each followed by a one-second wait, so 0 is not displayed and the popup
    // closes after about five seconds.
    for (int left = COUNTDOWN_SECONDS; left > 0; --left) {
        textComingSoon->SetText(Format("Thank for rating !\n\n <size=50>Auto close after {0}.</size>", left));
        co_await Seconds(1);
    }
    Close();
}

}  // namespace vx
