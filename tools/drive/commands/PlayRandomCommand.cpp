/*
 * Plays at random by touch for a given time: each turn picks a gesture from a weighted table,
 * performs it through the driver and then pauses briefly. The choices all draw from the driver's
 * one random generator, so adding or reordering a draw changes those that follow.
 */
#include "drive/Commands.h"
#include "drive/Controls.h"
#include "engine/Time.h"
#include "engine/input/Screen.h"

namespace vx::drive {
namespace {

constexpr float LONGEST_GESTURE = 0.6f;
constexpr float LONGEST_WALK = 3;
constexpr float LONGEST_PAUSE = 0.4f;

Vec2 AnyPoint(Random& random) {
    // Drawn in its own statement, since C++ does not fix the order in which two constructor
    // arguments in parentheses are evaluated.
    const float x = random.Value();
    return Vec2(x, random.Value()) * Vec2(Screen::Size());
}

void TapAnywhere(Driver& driver) {
    driver.Tap(AnyPoint(driver.GetRandom()));
}

void HoldAnywhere(Driver& driver) {
    const Vec2 point = AnyPoint(driver.GetRandom());
    driver.Hold(point, driver.GetRandom().Range(0.0f, LONGEST_GESTURE));
}

void DragAnywhere(Driver& driver) {
    const Vec2 from = AnyPoint(driver.GetRandom());
    const Vec2 to = AnyPoint(driver.GetRandom());
    driver.Drag(from, to, driver.GetRandom().Range(0.0f, LONGEST_GESTURE));
}

/// Blind taps alone would seldom get past a small button.
void PressAnyControl(Driver& driver) {
    auto controls = CanvasProbe::Controls();
    std::erase_if(controls, [](const auto& control) { return !control.interactable || !IsReachable(control); });
    controls.empty() ? TapAnywhere(driver) : Press(driver, driver.GetRandom().Pick(controls));
}

void WalkAnywhere(Driver& driver) {
    const Vec2 direction = driver.GetRandom().InsideCircle() * 2.0f;
    // When the stick cannot be held, the turn becomes a press, and that becomes a blind tap when
    // no control is reachable.
    if (!HoldStick(driver, direction, driver.GetRandom().Range(0.0f, LONGEST_WALK))) PressAnyControl(driver);
}

/// The more often one is listed, the likelier it is.
constexpr std::array MOVES = {TapAnywhere,     HoldAnywhere, DragAnywhere, PressAnyControl,
                              PressAnyControl, WalkAnywhere, WalkAnywhere, WalkAnywhere};

Json PlayRandom(Driver& driver, Arguments& arguments) {
    const double end = Time::RealNow() + arguments.Seconds();
    arguments.End();
    int moves = 0;
    // The time is checked only between turns, so the last gesture and its pause may run past the
    // end.
    for (; Time::RealNow() < end; ++moves) {
        driver.GetRandom().Pick(MOVES)(driver);
        driver.Wait(driver.GetRandom().Range(0.0f, LONGEST_PAUSE));
    }
    return Json::Members{{"moves", moves}};
}

const bool registered = AddCommand("play random", PlayRandom);

}  // namespace
}  // namespace vx::drive
