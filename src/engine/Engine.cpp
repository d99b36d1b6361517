/*
 * Keeps the clock and the list of services, and drives both through each frame. Step advances the
 * clock, runs the early phases once, repeats the fixed phases for as long as enough game time has
 * piled up, and then runs the rest. Services enter the lists through AddService when first used,
 * and the destructor takes them down in reverse.
 */
#include "engine/Engine.h"

#include <deque>

#include "base/Error.h"
#include "base/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace vx {
namespace {

/// A longer frame (a stall, a debugger) counts as this much game time, so nothing leaps through a wall.
constexpr double LONGEST_FRAME = 1.0 / 3;
// Must equal Time::FIXED_STEP, which is the delta that services see; this one is a double to keep
// the running sum precise.
constexpr double FIXED_STEP = 0.02;
// Added frame times can fall just short of a due step, which would then slip to the next frame.
// The slack can leave sinceFixedStep a hair below zero, one reason why FixedFraction clamps.
constexpr double ROUNDING_SLACK = 1e-9;

struct Clock {
    double now = 0;
    double realNow = 0;
    double sinceFixedStep = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

Clock engineClock;
bool isRunning = false;
std::vector<std::function<void()>> serviceDestructors;
// A deque, because appending to it leaves the runner being called in place; a vector could move it
// away in mid-call.
std::deque<std::function<void(Phase)>> serviceRunners;

void RunPhases(Phase first, Phase last) {
    for (Phase phase = first; phase <= last; phase = static_cast<Phase>(static_cast<int>(phase) + 1)) {
        // By index: a service may bring another into being.
        for (std::size_t i = 0; i < serviceRunners.size(); ++i) Log::Catch("frame", [&] { serviceRunners[i](phase); });
    }
}

}  // namespace

void detail::AddService(std::function<void()> destroy, std::function<void(Phase)> run) {
    serviceDestructors.push_back(std::move(destroy));
    if (run) serviceRunners.push_back(std::move(run));
}

Engine::Engine(const Options& options) {
    Expect(!isRunning, "an engine is already running");
    isRunning = true;
    engineClock = {};
    Service<Assets>().SetFolders(options.dataFolders);
    Service<World>();
    Service<Scheduler>();
    Random::Shared() = Random(options.seed);
}

Engine::~Engine() {
    // Objects go first, while the services that their hooks may use still exist.
    Service<World>().Clear();
    Service<Scheduler>().Clear();
    // Newest first. A service is listed only after its constructor returns, so one that it made in
    // there is listed earlier and outlives it. Testing for empty each time also catches services
    // made during the teardown.
    while (!serviceDestructors.empty()) {
        const auto destroy = std::move(serviceDestructors.back());
        serviceDestructors.pop_back();
        destroy();
    }
    serviceRunners.clear();
    isRunning = false;
}

void Engine::Step(double realSeconds) {
    Clock& clock = engineClock;
    // The cap comes before the scale: a stall of 1 s gives 1/3 s of game time at scale 1, but 2/3
    // s at scale 2. Real time below is not capped.
    const double gameSeconds = std::min(realSeconds, LONGEST_FRAME) * clock.scale;
    ++clock.frame;
    clock.realNow += realSeconds;
    clock.now += gameSeconds;
    clock.realDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(gameSeconds);
    RunPhases(Phase::Input, Phase::Loads);

    clock.delta = Time::FIXED_STEP;
    // The remainder carries over: starting from 0, a frame of 0.05 s runs two steps and leaves
    // 0.01, so FixedFraction then gives 0.5.
    for (clock.sinceFixedStep += gameSeconds; clock.sinceFixedStep >= FIXED_STEP - ROUNDING_SLACK;) {
        clock.sinceFixedStep -= FIXED_STEP;
        RunPhases(Phase::FixedBegin, Phase::Physics);
    }

    clock.delta = static_cast<float>(gameSeconds);
    RunPhases(Phase::Interpolation, Phase::Destruction);
}

float Time::Delta() {
    return engineClock.delta;
}
float Time::RealDelta() {
    return engineClock.realDelta;
}
double Time::Now() {
    return engineClock.now;
}
double Time::RealNow() {
    return engineClock.realNow;
}
std::int64_t Time::Frame() {
    return engineClock.frame;
}
float Time::FixedFraction() {
    return Clamp01(static_cast<float>(engineClock.sinceFixedStep / vx::FIXED_STEP));
}
float Time::Scale() {
    return engineClock.scale;
}
void Time::SetScale(float scale) {
    engineClock.scale = std::max(scale, 0.0f);
}

}  // namespace vx
