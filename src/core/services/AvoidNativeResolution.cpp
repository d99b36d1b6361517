/*
 * Asks for a scaled display mode and a frame rate at start, until the copies together have used up
 * the allowed number of requests.
 */
#include "core/services/AvoidNativeResolution.h"

#include "engine/fields/Fields.h"
#include "engine/input/DisplayRequest.h"
#include "engine/input/Screen.h"
#include "platform/Platform.h"

namespace vx {

namespace {

// Held as a service and not in the component, so that all copies count together.
struct ResolutionChanges {
    int count = 0;
};

}  // namespace

VX_REGISTER(AvoidNativeResolution);

void AvoidNativeResolution::Describe(Fields& f) {
    f.Add("totalChange", totalChange);
    f.Add("overideScale", overideScale);
    f.Add("perfectFps", perfectFps);
    f.Add("fullScreen", fullScreen);
}

void AvoidNativeResolution::OnCreate() {
    Platform::Get().GetDevice().SetKeepAwake(true);
}

void AvoidNativeResolution::OnStart() {
    int& count = Service<ResolutionChanges>().count;
    if (count >= totalChange) return;
    ++count;
    // Scales before cutting to whole pixels: 1920 by 1080 at 0.5 asks for 960 by 540.
    const Vec2i size = Vec2(Screen::Size()) * overideScale;
    Service<DisplayRequest>() = {DisplayRequest::Mode{size, fullScreen}, perfectFps};
}

}  // namespace vx
