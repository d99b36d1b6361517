#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class MonsterController;
class Random;

namespace ZKR {
struct MonsterConfig;
}

/// Plays the enemy side of a battle, at one of four levels: which player creature to strike, how hard, whether to
/// swap and for whom, and whether to use a skill. Every choice is a weighted draw from the level's row of the tables.
class EnemyAI : public Component {
public:
    enum class AILevel { easy, normal, hard, hardest };
    static constexpr int LEVEL_COUNT = 4;
    static constexpr int CHOICE_COUNT = 3;
    /// Draws run from 0 to DRAW_MAX, both included.
    static constexpr int DRAW_MAX = 100;
    enum SwapColumn { CAN_KNOCK_OUT, STRONG, OTHER };
    enum SkillChoice { NO_SKILL, SKILL_1, SKILL_2 };

    using Row = std::array<float, CHOICE_COUNT>;
    using IntRow = std::array<int, CHOICE_COUNT>;

    /// A player creature as the target and swap choices see it.
    struct Foe {
        /// Its species' element.
        int element = 0;
        float chealth = 0;
    };

    /// A reserve creature as the swap choice weighs it.
    struct Candidate {
        float counter = 1;
        float score = 0;
        int uniqueID = 0;
    };

    AILevel aiLevel = AILevel::easy;
    /// Seek a target that the element beats 2 to 1, an even one, a resisting one.
    std::array<Row, LEVEL_COUNT> selectRates{{{20, 50, 30}, {40, 50, 10}, {85, 15, 0}, {100, 0, 0}}};
    std::array<IntRow, LEVEL_COUNT> swapRates{{{50, 50, 10}, {30, 30, 20}, {10, 10, 40}, {0, 0, 60}}};
    /// How many strikes of bonus 1, 1.25 and 1.5 go into each creature's bag.
    std::array<IntRow, LEVEL_COUNT> bonusAtk{{{1, 0, 0}, {1, 1, 1}, {0, 2, 1}, {0, 1, 2}}};
    std::array<int, LEVEL_COUNT> useSkillRate{20, 100, 60, 80};
    /// By level: how many of each creature's first dodge and critical draws in a battle are refused.
    std::array<int, LEVEL_COUNT> dodgeRateMin{3, 2, 1, 0};
    std::array<int, LEVEL_COUNT> critRateMin{3, 2, 1, 0};

    int DodgeMinimum() const { return dodgeRateMin.at(Level()); }
    int CritMinimum() const { return critRateMin.at(Level()); }

    /// Takes the level of the coming battle; one outside the four is easy.
    void SetUpAI();
    MonsterController* SelectTargetAI(const MonsterController& curMonster) const;
    /// Sets the strength of the creature's coming strike from its bag.
    void AttackAI(MonsterController& curMonster) const;
    /// May queue a swap of the creature for a reserve one.
    void SwapMonterAI(const MonsterController& curMonster) const;
    int SwapRateCal(const MonsterController& curMonster) const;
    /// The reserve entry to bring in, or null.
    const ZKR::MonsterConfig* GetMonsterToSwap(const MonsterController& curMonster) const;
    int UseSkillAI(const MonsterController& monster) const;

    // The arithmetic, apart from the scene.
    /// 0 for a draw up to the first weight, 1 up to the sum of the first two, else 2.
    static int RandomFnc(const Row& rates, int draw);
    /// The counter value that a choice seeks.
    static float SoughtCounter(int choice);
    /// The place of the target among the player's field; `counters` holds the attacker's counter against each.
    static int ChooseTarget(float sought, const std::vector<float>& counters, const std::vector<float>& healths);
    /// The swap chance in percent, for an attacker of that element and attack against the player's field, with the
    /// elements of the reserve.
    static int SwapRate(const IntRow& row, int element, float attack, const std::vector<int>& reserveElements,
                        const std::vector<Foe>& foes);
    /// The unique ids in the order the swap choice tries them, without those already chosen as replacements.
    static std::vector<int> SwapOrder(const std::vector<Candidate>& candidates, const std::vector<int>& pending);
    /// The bag of bonus codes for a level's row, before shuffling.
    static std::vector<int> FillBag(const IntRow& counts);
    /// Exchanges each entry from the last down with one drawn below it.
    static std::vector<int>& RandomSort(std::vector<int>& bag, Random& random);
    static float BonusOf(int code);
    static int SkillChoiceOf(int stage, bool canUse1, bool canUse2, int rate, int draw, float skillPow, float skill1Pow,
                             float skill2Pow);

private:
    int Level() const { return static_cast<int>(aiLevel); }

    /// Empty between calls: the swap choice's working table and list.
    mutable std::map<float, std::vector<Candidate>> _allEnemyMonsterInBagDict;
    mutable std::vector<Candidate> _remainingMonsterTmpList;
};

}  // namespace vx
