#pragma once

#include <string>

#include "base/DateTime.h"

namespace vx {

class EggController;
class Random;

/// The bag's rules that need no screen.
namespace BagRules {

inline constexpr int CARDS_PER_ROW = 4;
inline constexpr int LEAST_CARDS = 12;
inline constexpr int FIRST_FRAGMENT = 180;
inline constexpr int LAST_FRAGMENT = 188;
/// A fragment merges into the egg this much lower.
inline constexpr int FRAGMENT_TO_EGG = 40;
inline constexpr int COMMON_BOX = 134;
inline constexpr int RARE_BOX = 135;
inline constexpr int LEGEND_BOX = 136;
/// The egg that the egg tutorial leads to.
inline constexpr int TUTORIAL_EGG = 147;

/// Cards in a grid of `entries`: whole rows of four, at least three of them, and always one empty card at the end.
int GridSize(int entries);

/// The egg that a fragment merges into, or -1 for an id that is no fragment.
int EggOfFragment(int fragmentId);

struct Hatch {
    int species = -1;
    int level = 0;
};
/// A species drawn evenly from the egg's, at a level from its range; no species when it has none.
Hatch RollHatch(const EggController& egg, Random& random);

/// What a timed piece has left, as its card writes it; nothing left reads "0m ".
std::string TimeLeftText(DateTime expiry, DateTime now);

}  // namespace BagRules

}  // namespace vx
