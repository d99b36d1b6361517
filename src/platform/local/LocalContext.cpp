/*
 * Keeps delayed actions sorted by due time and passes them to the dispatcher as Update moves the
 * clock on.
 */
#include "platform/local/LocalContext.h"

#include "base/Error.h"
#include "platform/Platform.h"

namespace vx {

LocalContext::LocalContext(Platform& owner) : platform(owner), events(owner.dataFolder / "events.jsonl") {}

void LocalContext::Later(std::function<void()> action, double seconds) {
    // Even a delay of 0 waits for the next Update.
    _timers.emplace(_now + seconds, std::move(action));
}

void LocalContext::RefuseIfTold(ServiceName service) {
    Expect(!outcomes.Take(service, {Outcome::Refuse}), "the service refused the call");
}

void LocalContext::Update(double realSeconds) {
    _now += realSeconds;
    while (!_timers.empty() && _timers.begin()->first <= _now) {
        // Guarded, because the dispatcher may run the action after this context is gone.
        platform.dispatcher.Enqueue(Guard(std::move(_timers.extract(_timers.begin()).mapped())));
    }
}

}  // namespace vx
