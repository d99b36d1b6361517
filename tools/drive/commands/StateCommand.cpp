/*
 * Answers with the driver's current state on request, adds the engine's part to it, and offers the
 * top scene's name as a condition.
 */
#include "base/LastError.h"
#include "base/Log.h"
#include "drive/Commands.h"
#include "engine/Time.h"
#include "engine/scene/Scenes.h"

namespace vx::drive {
namespace {

Json State(Driver&, Arguments& arguments) {
    arguments.End();
    return CurrentState();
}

void DescribeEngine(Json& state) {
    state["scene"] = Scenes::TopName();
    state["timeScale"] = Time::Scale();
    // Rounded to milliseconds, so 12.34567 becomes 12.346.
    state["seconds"] = std::round(Time::RealNow() * 1000) / 1000;
    state["now"] = Platform::Get().GetClock().Now().ToIso();
    state["errors"] = Log::ErrorCount();
    // Present only while the error count is above zero.
    if (Log::ErrorCount() > 0) state["lastError"] = Log::LastError();
}

bool IsTopScene(const std::string& name) {
    return Scenes::TopName() == name;
}

const bool registered = AddCommand("state", State) && AddState(DescribeEngine) && AddCondition("scene", IsTopScene);

}  // namespace
}  // namespace vx::drive
