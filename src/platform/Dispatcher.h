#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vx {

/// Carries actions from any thread to the main one, where they run in order at the start of the next frame.
class Dispatcher {
public:
    void Enqueue(std::function<void()> action);
    /// Runs what is queued now; what that queues waits for the next call. An action that throws is logged.
    void Drain();

private:
    std::mutex _lock;
    std::vector<std::function<void()>> _queue;
};

}  // namespace vx
