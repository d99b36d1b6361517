#pragma once

#include <cstdint>
#include <vector>

#include "base/Files.h"

namespace vx {

/// Owns the world, the clock and every service, and steps them. One exists at a time, on the main thread.
class Engine {
public:
    struct Options {
        /// Folders of baked data, searched in order.
        std::vector<Path> dataFolders = {InstallFolder() / "data"};
        std::uint64_t seed = 0;
    };

    explicit Engine(const Options& options);
    /// Destroys every object, with its hooks, and then the services.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame (see Phase) that lasts that many real seconds. It draws nothing.
    void Step(double realSeconds);
};

}  // namespace vx
