/*
 * Draws progress as a fill and a moving marker, and runs the status text as a routine that adds
 * dots. A new text or a failure message first stops that routine, so there is one writer to the
 * label at a time.
 */
#include "core/startup/LoadingBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

constexpr int MOST_DOTS = 3;
constexpr float SECONDS_PER_DOT = 0.25f;

VX_REGISTER(LoadingBar);

void LoadingBar::Describe(Fields& f) {
    f.Require("startPos", startPos);
    f.Require("endPos", endPos);
    f.Require("image", image);
    f.Require("icon", icon);
    f.Require("text", text);
}

void LoadingBar::SetProgress(float value) {
    image->SetFillAmount(value);
    // Only x moves: between ends at -200 and 200, a value of 0.25 puts the marker at -100.
    const float x = Lerp(startPos->AnchoredPosition().x, endPos->AnchoredPosition().x, value);
    icon->SetAnchoredPosition({x, icon->AnchoredPosition().y});
}

void LoadingBar::SetLoadContent(const std::string& content) {
    if (content == _loadContent) return;
    _loadContent = content;
    StopAllRoutines();
    StartRoutine(AnimateDots());
}

// Without the stop, the next dot step would overwrite the message.
void LoadingBar::ShowFailure(const std::string& message) {
    StopAllRoutines();
    text->SetText(message);
}

Routine LoadingBar::AnimateDots() {
    // The count runs 1, 2, 3 and then 3 % 3 + 1 = 1 again.
    for (int dots = 1;; dots = dots % MOST_DOTS + 1) {
        text->SetText(_loadContent + std::string(dots, '.'));
        co_await Seconds(SECONDS_PER_DOT);
    }
}

}  // namespace vx
