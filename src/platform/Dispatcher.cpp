/*
 * Queues actions under a lock but runs them outside it, so an action can enqueue another without
 * deadlocking on the non-recursive mutex.
 */
#include "platform/Dispatcher.h"

#include "base/Log.h"

namespace vx {

void Dispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(_lock);
    _queue.push_back(std::move(action));
}

void Dispatcher::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_lock);
        due.swap(_queue);
    }
    for (const auto& action : due) Log::Catch("dispatched action", action);
}

}  // namespace vx
