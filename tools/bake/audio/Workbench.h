#pragma once

#include <string>
#include <vector>

#include "base/Files.h"

namespace vx::bake {

/// A scratch folder in which outside programs are run. It is deleted when this goes out of scope.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    std::string File(const std::string& name) const { return (_folder / name).string(); }
    /// Runs a program, without a shell, and returns what it printed. Throws when it is missing or fails.
    std::string Run(std::vector<std::string> command) const;

private:
    Path _folder;
};

}  // namespace vx::bake
