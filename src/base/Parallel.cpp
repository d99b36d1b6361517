#include "base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vx {
namespace {

/// Threads that sleep until there is a job to help with. Each helper that wakes wakes the next, so a job that is over
/// before the first of them gets going has cost one wake, however many helpers it asked for.
class Workers {
public:
    Workers() {
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) {
            _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        }
    }

    /// Runs the job here, and on as many of `helpers` workers as wake before it is over.
    void Share(const std::function<void()>& job, std::size_t helpers) {
        std::unique_lock lock(_lock);
        if (_job) helpers = 0;
        if (helpers > 0) {
            _job = &job;
            _wanted = helpers;
            _wanting.notify_one();
        }
        lock.unlock();
        job();
        if (helpers == 0) return;
        lock.lock();
        _wanted = 0;
        _idle.wait(lock, [this] { return _busy == 0; });
        _job = nullptr;
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(_lock);
        while (_wanting.wait(lock, stop, [this] { return _wanted > 0; })) {
            if (--_wanted > 0) _wanting.notify_one();
            ++_busy;
            lock.unlock();
            (*_job)();
            lock.lock();
            if (--_busy == 0) _idle.notify_one();
        }
    }

    std::mutex _lock;
    /// Workers wait here for a job.
    std::condition_variable_any _wanting;
    /// The thread that shared a job waits here for its helpers to finish.
    std::condition_variable _idle;
    const std::function<void()>* _job = nullptr;
    std::size_t _wanted = 0;
    std::size_t _busy = 0;
    std::vector<std::jthread> _threads;
};

}  // namespace

void ParallelFor(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t)>& body) {
    if (count == 0) return;
    batchSize = std::max<std::size_t>(batchSize, 1);
    std::atomic<std::size_t> next = 0;
    std::atomic_flag failed;
    std::exception_ptr failure;
    const auto takeBatches = [&] {
        try {
            for (std::size_t first; (first = next.fetch_add(batchSize)) < count;) {
                for (std::size_t i = first; i < std::min(first + batchSize, count); ++i) body(i);
            }
        } catch (...) {
            if (!failed.test_and_set()) failure = std::current_exception();
        }
    };
    static Workers workers;
    workers.Share(takeBatches, (count - 1) / batchSize);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vx
