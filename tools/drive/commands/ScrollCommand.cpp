#include "drive/Commands.h"
#include "drive/Controls.h"
#include "engine/input/Screen.h"

namespace vx::drive {
namespace {

constexpr int MOST_DRAGS = 30;
constexpr double DRAG_SECONDS = 1;
constexpr double SETTLE_SECONDS = 1;
/// Of the list's height from its bottom, so that each drag starts and ends inside it.
constexpr float DRAG_FROM = 0.2f;
constexpr float DRAG_TO = 0.65f;

bool IsWhollyShown(const std::string& name) {
    const auto control = CanvasProbe::FindControl(name);
    // A control that the list's edge cuts shows only in part.
    const auto isWhole = [&] {
        return glm::all(glm::lessThan(control->rect.Size() - control->visibleRect.Size(), Vec2(1)));
    };
    return control && !control->clipped && isWhole() && IsReachable(*control);
}

/// LIST CONTROL: drags the visible list upwards, as a thumb would, until the control shows whole and uncovered.
Json Scroll(Driver& driver, Arguments& arguments) {
    const std::string list = arguments.Word();
    const std::string name = arguments.Name();
    arguments.End();
    for (int drag = 0; !IsWhollyShown(name); ++drag) {
        Expect(drag < MOST_DRAGS, "{} did not come into view", name);
        const auto view = CanvasProbe::FindControl(list);
        Expect(view.has_value(), "no list named {} is visible", list);
        const Rect& rect = view->visibleRect;
        const float x = rect.Center().x;
        const Vec2 from{x, rect.min.y + rect.Size().y * DRAG_FROM};
        const Vec2 to{x, rect.min.y + rect.Size().y * DRAG_TO};
        driver.Drag(Screen::Flip(from), Screen::Flip(to), DRAG_SECONDS);
        driver.Wait(SETTLE_SECONDS);
    }
    return {};
}

const bool registered = AddCommand("scroll", Scroll);

}  // namespace
}  // namespace vx::drive
