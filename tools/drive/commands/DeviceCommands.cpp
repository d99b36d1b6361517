#include "drive/Commands.h"

namespace vx::drive {
namespace {

/// As on a phone, losing the focus means going to the background.
Json Focus(Driver& driver, Arguments& arguments) {
    const bool hasFocus = arguments.Switch();
    arguments.End();
    driver.Send({hasFocus ? WindowEvent::Kind::Resumed : WindowEvent::Kind::Paused});
    return {};
}

Json Online(Driver& driver, Arguments& arguments) {
    const bool isOnline = arguments.Switch();
    arguments.End();
    driver.GetPlatform().SetOnline(isOnline);
    return {};
}

/// The time really passes, as if the device had slept, but without any frames.
Json AdvanceClock(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.GetPlatform().GetClock().Advance(TimeSpan::FromSeconds(seconds));
    return {};
}

const bool registered = AddCommand("focus", Focus) && AddCommand("online", Online) && AddCommand("clock", AdvanceClock);

}  // namespace
}  // namespace vx::drive
