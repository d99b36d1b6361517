/*
 * Lets a driving script read and work the interface on screen. Listing, pressing and the readiness
 * condition all go through CanvasProbe, so a name found in the `ui` answer's controls is one to
 * try with `press` or wait for with `control=`. Pressing and tilting the stick act through the
 * driver, and fail with a message when their target can't be used.
 */
#include <cmath>

#include "drive/Commands.h"
#include "drive/Controls.h"
#include "engine/input/Screen.h"

namespace vx::drive {
namespace {

Json DescribeEntries(const std::vector<CanvasProbe::Entry>& entries) {
    Json::Array list;
    for (const CanvasProbe::Entry& entry : entries) {
        // The corner pairs the smallest x with the largest y before the flip, because flipping y
        // turns the upper edge into the smaller value.
        const Vec2i corner = glm::round(Screen::Flip({entry.rect.min.x, entry.rect.max.y}));
        const Vec2i size = glm::round(entry.rect.Size());
        // Text sizes keep one decimal and scales two: 23.46 is listed as 23.5, and 0.666 as 0.67.
        list.emplace_back(Json::Members{{"name", entry.name},
                                        {"path", entry.path},
                                        {"text", entry.text},
                                        {"rect", Json::Array{corner.x, corner.y, size.x, size.y}},
                                        {"interactable", entry.interactable},
                                        {"unbound", entry.unbound},
                                        {"clipped", entry.clipped},
                                        {"textSize", std::round(entry.textSize * 10) / 10},
                                        {"textScale", std::round(entry.textScale * 100) / 100}});
    }
    return list;
}

Json ListInterface(Driver&, Arguments& arguments) {
    arguments.End();
    return Json::Members{{"controls", DescribeEntries(CanvasProbe::Controls())},
                         {"labels", DescribeEntries(CanvasProbe::Labels())}};
}

Json PressByName(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Name();
    const auto control = CanvasProbe::FindControl(name);
    Expect(control.has_value(), "no control named {} is visible", name);
    Press(driver, *control);
    return {};
}

Json Stick(Driver& driver, Arguments& arguments) {
    const Vec2 tilt = arguments.Point();
    const double seconds = arguments.Seconds();
    arguments.End();
    // The hold itself happens inside this check, so the call can't be dropped along with the
    // message.
    Expect(HoldStick(driver, tilt, seconds), "the joystick is hidden or covered");
    return {};
}

/// Not merely visible, so that a `press` that follows does not land on a fade or on a popup that is still closing.
bool IsControlReady(const std::string& name) {
    const auto control = CanvasProbe::FindControl(name);
    // A missing control gives false instead of an error, so `until` can keep asking while a screen
    // is still loading.
    return control && IsReachable(*control);
}

const bool registered = AddCommand("ui", ListInterface) && AddCommand("press", PressByName) &&
                        AddCommand("stick", Stick) && AddCondition("control", IsControlReady);

}  // namespace
}  // namespace vx::drive
