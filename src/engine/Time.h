#pragma once

#include <cstdint>

/// The engine's clock. It moves only by what Engine::Step is given, so a run can be repeated and sped up at will.
/// Game time is real time multiplied by the time scale.
namespace vx::Time {

inline constexpr float FIXED_STEP = 0.02f;

/// Game seconds since the last frame; FIXED_STEP during a fixed step.
float Delta();
/// Real seconds since the last frame.
float RealDelta();
/// Game seconds since the engine started.
double Now();
/// Real seconds since the engine started.
double RealNow();
std::int64_t Frame();
/// How far the frame lies between the last fixed step and the next, from 0 to 1.
float FixedFraction();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

}  // namespace vx::Time
