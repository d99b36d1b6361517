#pragma once

#include <array>

namespace vx {

/// The elements, in the order of every list that is indexed by one.
enum class Element { Grass, Fire, Water, Electric, Ice, Ghost };
inline constexpr int ELEMENT_COUNT = 6;

/// What damage is multiplied by: a row for each attacker, a column for each target.
inline constexpr std::array<std::array<float, ELEMENT_COUNT>, ELEMENT_COUNT> ELEMENT_COUNTERS{{
    {1, 0.75f, 1.5f, 1, 1, 1},
    {2, 1, 0.75f, 1, 1, 1},
    {0.75f, 2, 1, 0.8f, 1, 1},
    {1, 1, 1.2f, 1, 0.8f, 1},
    {1, 1, 1, 1.2f, 1, 0.8f},
    {1, 1, 1, 1, 1.2f, 1},
}};

}  // namespace vx
