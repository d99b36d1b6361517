#pragma once

#include <array>

namespace vx::CatchRules {

enum BallKind { NORMAL_BALL = 1, RARE_BALL = 2, LEGEND_BALL = 3 };

/// How many balls of a kind a legendary creature takes at least before it can be caught, and from how many on it is
/// caught for sure.
struct Pity {
    int minRequired = 0;
    int maxRequired = 0;
};

struct PityBounds {
    Pity rare;
    Pity legend;
};

/// The bounds for a creature of that shown level.
PityBounds BoundsFor(int shownLevel);

/// The rate of the `thrown`-th ball of a kind in this battle, counting the throw itself: the first-throw rate for the
/// first, and then the first-throw rate plus `thrown` times the repeat rate.
int RepeatedRate(int firstRate, int repeatRate, int thrown);

/// The rate of a throw. On a legendary creature the rare and legend balls follow their pity counter, which counts the
/// balls of that kind ever thrown, this one too: nothing below the least, sure at the most.
int ThrowRate(int firstRate, int repeatRate, int thrown, bool isLegendary, int ballKind, int pityThrown,
              const PityBounds& bounds);

/// What the ball's row shows before the throw, with `thrownBefore` balls of its kind already thrown: no pity, no clamp.
int ShownRate(int firstRate, int repeatRate, int thrownBefore);

/// A draw of 1 to 99 catches when it is at most the rate; while the catch lesson runs every ball catches.
bool Catches(int draw, int rate, bool isLesson);

}  // namespace vx::CatchRules
