/*
 * Turns command lines into touches and typed text on the driver. Each command reads its arguments
 * in the order they are written, then makes a single driver call.
 */
#include "drive/Commands.h"

namespace vx::drive {
namespace {

Json Tap(Driver& driver, Arguments& arguments) {
    const Vec2 point = arguments.Point();
    arguments.End();
    driver.Tap(point);
    return {};
}

Json Hold(Driver& driver, Arguments& arguments) {
    const Vec2 point = arguments.Point();
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Hold(point, seconds);
    return {};
}

Json Drag(Driver& driver, Arguments& arguments) {
    // Each read moves on through the arguments, so the points are taken in separate statements:
    // C++ leaves the order open within one call's argument list.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Drag(from, to, seconds);
    return {};
}

/// X Y FROM TO SECONDS: fingers FROM pixels apart on either side of the point move to TO apart.
Json Pinch(Driver& driver, Arguments& arguments) {
    const Vec2 center = arguments.Point();
    const auto fromApart = static_cast<float>(arguments.Number());
    const auto toApart = static_cast<float>(arguments.Number());
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Pinch(center, fromApart, toApart, seconds);
    return {};
}

/// "\b" stands for backspace and "\n" for enter.
Json Type(Driver& driver, Arguments& arguments) {
    std::string text = arguments.Rest();
    for (const auto& [written, key] : {std::pair("\\b", "\b"), std::pair("\\n", "\n")}) {
        // The search restarts from the front after each replacement, and ends because no key holds
        // a backslash. Two characters become one.
        for (std::size_t at; (at = text.find(written)) != std::string::npos;) text.replace(at, 2, key);
    }
    driver.Send({.kind = WindowEvent::Kind::Text, .text = text});
    return {};
}

// Runs during static initialisation. The && stops at the first AddCommand that returns false,
// leaving later names unregistered.
const bool registered = AddCommand("tap", Tap) && AddCommand("hold", Hold) && AddCommand("drag", Drag) &&
                        AddCommand("pinch", Pinch) && AddCommand("type", Type);

}  // namespace
}  // namespace vx::drive
