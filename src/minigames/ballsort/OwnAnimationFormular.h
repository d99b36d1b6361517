#pragma once

namespace vx {

/// The eases of the puzzle's own tweens, by number. A number that is not listed is linear.
class OwnAnimationFormular {
public:
    static constexpr int EASE_NONE = 0;
    static constexpr int EASE_OUTELASTIC = 1;
    static constexpr int EASE_OUTBACK = 2;
    static constexpr int EASE_OUTBOUNCE = 3;
    static constexpr int EASE_INOUTBACK = 4;
    static constexpr int EASE_OUTCUBIC = 5;
    static constexpr int EASE_INCUBIC = 6;
    static constexpr int EASE_INQUINT = 7;

    /// The eased progress at `t` from 0 to 1.
    static float ft(float t, int ease);
};

}  // namespace vx
