#pragma once

/// The battle's shared waits, in game seconds: a higher battle speed shortens them all.
namespace vx::CachedWaits {

inline constexpr double WFS_0_15 = 0.15;
inline constexpr double WFS_0_2 = 0.2;
inline constexpr double WFS_0_25 = 0.25;
inline constexpr double WFS_0_3 = 0.3;
inline constexpr double WFS_0_5 = 0.5;
inline constexpr double WFS_0_75 = 0.75;
inline constexpr double WFS_1 = 1;
inline constexpr double WFS_2 = 2;

}  // namespace vx::CachedWaits
