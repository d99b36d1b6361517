#pragma once

namespace vx {

/// Water beats fire, nature beats water and fire beats nature.
enum class RPSElements { Fire, Water, Nature };

/// The element that beats this one.
constexpr RPSElements BeatenBy(RPSElements element) {
    switch (element) {
        case RPSElements::Fire: return RPSElements::Water;
        case RPSElements::Water: return RPSElements::Nature;
        case RPSElements::Nature: return RPSElements::Fire;
    }
    return RPSElements::Fire;
}

/// The element that this one beats.
constexpr RPSElements Beats(RPSElements element) {
    return BeatenBy(BeatenBy(element));
}

/// 1 when `a` wins, -1 when it loses, 0 for equal elements.
constexpr int Compare(RPSElements a, RPSElements b) {
    if (a == b) return 0;
    return BeatenBy(b) == a ? 1 : -1;
}

}  // namespace vx
