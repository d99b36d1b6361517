/*
 * Plays a rise with a fade each time the component is enabled, then deactivates it, so that
 * activating it again replays the notice.
 */
#include "core/services/CustomNotifyText.h"

#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

constexpr float START_Y = -75;
constexpr float END_Y = 100;
constexpr float RISE_SECONDS = 1;
constexpr float FADE_SECONDS = 0.4f;

VX_REGISTER(CustomNotifyText);

void CustomNotifyText::Describe(Fields& f) {
    f.Require("textTransform", textTransform);
    f.Require("text", text);
}

void CustomNotifyText::OnEnable() {
    // A sequence still running from an earlier showing would go on moving the text and hide the
    // new notice too early.
    _sequence.Kill();
    text->SetAlpha(0);
    textTransform->SetLocalPosition({0, START_Y, 0});
    // The fade-in shares the first 0.4 seconds of the rise. The fade-out starts when the rise ends
    // at 1 second, so the notice hides after 1.4.
    _sequence = Tweens::Sequence(*this)
                    .Append(Tweens::LocalMove(*textTransform, Tweens::Axis::Y, END_Y, RISE_SECONDS))
                    .Join(Tweens::Fade(*text, 1, FADE_SECONDS))
                    .Append(Tweens::Fade(*text, 0, FADE_SECONDS))
                    .OnComplete([this] { SetActive(false); });
}

}  // namespace vx
