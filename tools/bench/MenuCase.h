#pragma once

#include <string>

#include "base/Json.h"
#include "bench/FrameSamples.h"
#include "drive/Driver.h"

namespace vx::bench {

/// Opens each menu by touch and scrolls what scrolls in it, with a finger, up and down again. The upgrade screen is
/// opened with 500 creatures in the collection, and the dice board last.
class MenuCase {
public:
    /// The game must be past the character creator, with the home screen up.
    explicit MenuCase(drive::Driver& driver) : _driver(driver) {}
    /// Every menu is still opened in turn, but only the one of that name is measured.
    MenuCase(drive::Driver& driver, std::string only) : _driver(driver), _only(std::move(only)) {}

    /// The frames of all menus together, with those of each under `menus`.
    Json Run();

private:
    /// Swipes across the control, along the given window-pixel step, and lets it coast to a stop.
    void Swipe(FrameSamples& samples, const std::string& control, Vec2 step);
    /// Frames in which nothing is touched.
    void Idle(FrameSamples& samples, double seconds);

    drive::Driver& _driver;
    std::string _only;
};

}  // namespace vx::bench
