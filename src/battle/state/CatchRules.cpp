/*
 * Works out catch odds from plain numbers and keeps no state: the creature's level picks a
 * bracket, the bracket's divisors give the pity bounds, and on a legendary creature ThrowRate
 * passes a rare or legend ball's rate through those bounds.
 */
#include "battle/state/CatchRules.h"

namespace vx::CatchRules {
namespace {

constexpr std::array LEVEL_POINTS{49, 69, 99, 149};
constexpr std::array BALL_LEGEND_MIN_POINTS{6, 12, 13, 15, 13};
constexpr std::array BALL_LEGEND_MAX_POINTS{3, 7, 8, 10, 8};
constexpr std::array BALL_NORMAL_MIN_POINTS{6, 6, 6, 8, 6};
constexpr std::array BALL_NORMAL_MAX_POINTS{3, 4, 4, 5, 4};
constexpr int SURE = 100;

// Level 48 gives 0, 49 gives 1, and 149 or more gives 4, the last index of the five-entry divisor
// tables.
int Bracket(int level) {
    int bracket = 0;
    while (bracket < std::ssize(LEVEL_POINTS) && level >= LEVEL_POINTS[bracket]) ++bracket;
    return bracket;
}

int ByPity(int rate, int pityThrown, const Pity& pity) {
    if (pityThrown < pity.minRequired) return 0;
    if (pityThrown < pity.maxRequired) return rate;
    return SURE;
}

}  // namespace

// Level 70 falls in bracket 2: the rare bounds are 70 / 6 = 11 and 70 / 4 = 17, the legend bounds
// 70 / 13 = 5 and 70 / 8 = 8, with remainders dropped.
PityBounds BoundsFor(int shownLevel) {
    const int bracket = Bracket(shownLevel);
    return {.rare = {shownLevel / BALL_NORMAL_MIN_POINTS[bracket], shownLevel / BALL_NORMAL_MAX_POINTS[bracket]},
            .legend = {shownLevel / BALL_LEGEND_MIN_POINTS[bracket], shownLevel / BALL_LEGEND_MAX_POINTS[bracket]}};
}

int RepeatedRate(int firstRate, int repeatRate, int thrown) {
    return thrown == 1 ? firstRate : firstRate + thrown * repeatRate;
}

int ThrowRate(int firstRate, int repeatRate, int thrown, bool isLegendary, int ballKind, int pityThrown,
              const PityBounds& bounds) {
    const int rate = RepeatedRate(firstRate, repeatRate, thrown);
    if (!isLegendary) return rate;
    if (ballKind == LEGEND_BALL) return ByPity(rate, pityThrown, bounds.legend);
    if (ballKind == RARE_BALL) return ByPity(rate, pityThrown, bounds.rare);
    return rate;
}

int ShownRate(int firstRate, int repeatRate, int thrownBefore) {
    return firstRate + thrownBefore * repeatRate;
}

bool Catches(int draw, int rate, bool isLesson) {
    return isLesson || draw <= rate;
}

}  // namespace vx::CatchRules
