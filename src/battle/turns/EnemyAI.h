#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vx {

// TODO(turns): the choices of target, strength, swap and skill.
/// Plays the enemy side of a battle, at one of four levels.
class EnemyAI : public Component {
public:
    enum class AILevel { easy, normal, hard, hardest };
    static constexpr int LEVEL_COUNT = 4;

    AILevel aiLevel = AILevel::easy;
    /// By level: how many of each creature's first dodge and critical draws in a battle are refused.
    std::array<int, LEVEL_COUNT> dodgeRateMin{3, 2, 1, 0};
    std::array<int, LEVEL_COUNT> critRateMin{3, 2, 1, 0};

    int DodgeMinimum() const { return dodgeRateMin.at(static_cast<int>(aiLevel)); }
    int CritMinimum() const { return critRateMin.at(static_cast<int>(aiLevel)); }
};

}  // namespace vx
