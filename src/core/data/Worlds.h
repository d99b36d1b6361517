#pragma once

namespace vx {

/// The worlds are numbered from 0.
inline constexpr int WORLD_COUNT = 4;

}  // namespace vx
