#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

/// How icons fly across a canvas. Points are world positions; distances are reference pixels.
namespace vx::IconFlight {

/// Puts the icon at `from` and lets it hop to a random spot at most `spread` to either side.
Tween Hop(Object& icon, const Vec3& from, float spread);

/// Shows the icon growing and hopping at `from`, then flies it to `to` in `seconds` and hides it.
void Collect(Object& icon, const Vec3& from, const Vec3& to, float seconds);

/// The seconds between two icons that are collected.
inline constexpr float INTERVAL = 0.1f;

}  // namespace vx::IconFlight
