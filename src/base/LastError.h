#pragma once

#include <string>

namespace vx::Log {

/// The text of the latest error logged, even a dropped one. For tools that watch a game whose log is switched off.
std::string LastError();

}  // namespace vx::Log
