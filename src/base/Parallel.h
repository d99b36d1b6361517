#pragma once

#include <cstddef>
#include <functional>

namespace vx {

/// Calls `body` for every index below `count`, handing batches of indices to the worker threads, and returns when all
/// are done. The first exception is passed on. A call from inside a body runs on its own thread alone.
void ParallelFor(std::size_t count, std::size_t batchSize, const std::function<void(std::size_t)>& body);

}  // namespace vx
