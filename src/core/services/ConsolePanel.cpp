#include "core/services/ConsolePanel.h"

#include "engine/Time.h"
#include "engine/canvas/TextField.h"
#include "engine/console/Console.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/text/Label.h"

namespace vx {

constexpr int TAPS_TO_OPEN = 5;
constexpr double MOST_SECONDS_BETWEEN_TAPS = 0.4;
/// The corner's side, as a share of the screen's width.
constexpr float CORNER = 0.08f;

VX_REGISTER(ConsolePanel);

void ConsolePanel::Describe(Fields& f) {
    f.Require("panel", panel);
    f.Require("line", line);
    f.Require("answer", answer);
    f.Operation("OnSubmit", this, &ConsolePanel::OnSubmit);
}

// It reads the touches as they come, so that it takes none away from a control in that corner.
void ConsolePanel::OnUpdate() {
    const Vec2 screen = Screen::Size();
    for (const TouchEvent& touch : Service<Input>().touches) {
        const bool isInCorner = std::max(touch.position.x, screen.y - touch.position.y) < screen.x * CORNER;
        if (touch.kind == TouchEvent::Kind::Up && isInCorner) CountCornerTap();
    }
}

void ConsolePanel::CountCornerTap() {
    if (Time::RealNow() - std::exchange(_lastTapAt, Time::RealNow()) > MOST_SECONDS_BETWEEN_TAPS) _taps = 0;
    if (++_taps != TAPS_TO_OPEN) return;
    panel->SetActive(true);
    line->SetFocused(true);
}

void ConsolePanel::OnSubmit() {
    const Console::Result result = Console::Execute(line->Text());
    answer->SetText(result.message.empty() ? "Done: " + line->Text() : result.message);
    if (result.ok) line->SetText("");
    line->SetFocused(true);
}

}  // namespace vx
