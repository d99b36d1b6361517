/*
 * Picks the enemy creature's target, strike strength, swap and skill. Methods that need the battle
 * gather its field, reserve and table values, then pass them to static functions that do the
 * arithmetic. Target, swap and skill depend on a draw held against the level's row, while the
 * strength comes from a shuffled bag that stays on the creature between turns. A choice goes back
 * as a return value or is written into the battle, as with bonusDamage. SetUpAI has to run before
 * a battle for the level to follow the settings.
 */
#include "battle/turns/EnemyAI.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DataConfigManager.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"

namespace vx {
namespace {

// Indexed by the choice that RandomFnc returns. ChooseTarget compares with ==, so a table counter
// of another value matches no choice and leaves the decision to health.
constexpr std::array SOUGHT_COUNTERS{2.0f, 1.0f, 0.5f};
constexpr std::array BONUSES{1.0f, 1.25f, 1.5f};
constexpr float STRONG_COUNTER = 2;

ZKR::BattleController* Battle() {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

float Counter(int attacker, int target) {
    return DataConfigManager::GetCouterValue(attacker, target);
}

// Range leaves out its upper end, hence the + 1.
int Draw() {
    return Random::Shared().Range(0, EnemyAI::DRAW_MAX + 1);
}

/// The one with less health of the first two, the second on a tie.
int Weaker(const std::vector<float>& healths) {
    // A lone creature is the only choice; reading healths[1] would run off the list.
    if (healths.size() < 2) return 0;
    return healths[0] < healths[1] ? 0 : 1;
}

}  // namespace

VX_REGISTER(EnemyAI);

void EnemyAI::SetUpAI() {
    TmpGameType* const settings = &TmpGameType::Current();
    const int level = settings ? settings->aiLevel : 0;
    // The level indexes four-entry tables through at(), which throws outside them, so -1 or 4 has
    // to become easy here.
    aiLevel = level >= 0 && level < LEVEL_COUNT ? static_cast<AILevel>(level) : AILevel::easy;
}

// With the row {40, 50, 10}, draws 0 to 40 give 0, 41 to 90 give 1 and the rest give 2. The third
// weight is not read: it is whatever the first two leave over.
int EnemyAI::RandomFnc(const Row& rates, int draw) {
    const auto value = static_cast<float>(draw);
    if (value <= rates[0]) return 0;
    if (value <= rates[0] + rates[1]) return 1;
    return 2;
}

float EnemyAI::SoughtCounter(int choice) {
    return SOUGHT_COUNTERS.at(choice);
}

// The first creature with the sought counter wins, unless the first two share it; then health
// decides. Counters {2, 2} with healths {30, 12} and 2 sought give place 1.
int EnemyAI::ChooseTarget(float sought, const std::vector<float>& counters, const std::vector<float>& healths) {
    for (int place = 0; place < std::ssize(counters); ++place) {
        if (counters[place] != sought) continue;
        if (place == 0 && counters.size() >= 2 && counters[1] == counters[0]) return Weaker(healths);
        return place;
    }
    // Nobody on the field has the sought counter, so the choice falls back to health alone.
    return Weaker(healths);
}

MonsterController* EnemyAI::SelectTargetAI(const MonsterController& curMonster) const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return nullptr;
    // Empty places are left out here, and counters and healths are then filled in step with this
    // list, so the place that ChooseTarget returns is valid in it.
    std::vector<MonsterController*> field;
    for (const Ref<MonsterController>& each : battle->allSelectedPlayerMonster) {
        if (each) field.push_back(each.Get());
    }
    if (field.empty()) return nullptr;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    std::vector<float> counters;
    std::vector<float> healths;
    for (const MonsterController* each : field) {
        counters.push_back(Counter(curMonster.type, tables.GetMonsterType(each->id)));
        healths.push_back(each->chealth);
    }
    const float sought = SoughtCounter(RandomFnc(selectRates.at(Level()), Draw()));
    return field.at(ChooseTarget(sought, counters, healths));
}

// The row {0, 2, 1} gives 1, 1, 2: two strikes of 1.25 and one of 1.5.
std::vector<int> EnemyAI::FillBag(const IntRow& counts) {
    std::vector<int> bag;
    for (int code = 0; code < CHOICE_COUNT; ++code) bag.insert(bag.end(), counts[code], code);
    return bag;
}

std::vector<int>& EnemyAI::RandomSort(std::vector<int>& bag, Random& random) {
    // The drawn place may be n - 1 itself, so an entry can stay where it is; without that some
    // orders could not come up.
    for (int n = static_cast<int>(bag.size()); n >= 2; --n) std::swap(bag[random.Range(0, n)], bag[n - 1]);
    return bag;
}

float EnemyAI::BonusOf(int code) {
    return BONUSES.at(code);
}

// Takes one code from the creature's bag per strike and refills the bag only once it is empty, so
// the mix of strengths over a full bag is fixed and only its order is random.
void EnemyAI::AttackAI(MonsterController& curMonster) const {
    if (curMonster.atkQueue.empty()) {
        curMonster.atkQueue = FillBag(bonusAtk.at(Level()));
        // A stream of its own, so that the shuffle's draws do not shift the battle's.
        Random fresh(static_cast<std::uint64_t>(Random::Shared().Range(0, 1 << 30)));
        RandomSort(curMonster.atkQueue, fresh);
    }
    // A row of zeros fills no bag, and front() on an empty vector is undefined; the battle then
    // keeps its earlier bonusDamage.
    if (curMonster.atkQueue.empty()) return;
    const int code = curMonster.atkQueue.front();
    curMonster.atkQueue.erase(curMonster.atkQueue.begin());
    if (ZKR::BattleController* battle = Battle()) battle->bonusDamage = BonusOf(code);
}

// The reserve only decides whether there is a rate at all: entries of the attacker's own element
// are skipped, and if no other is left the result is 0. With the row {30, 30, 20}, attack 20 and
// one foe of 50 health, counter 1 gives 20 and counter 2 gives 30, as 40 does not knock it out.
int EnemyAI::SwapRate(const IntRow& row, int element, float attack, const std::vector<int>& reserveElements,
                      const std::vector<Foe>& foes) {
    if (reserveElements.empty()) return 0;
    int rate = 0;
    for (const int reserveElement : reserveElements) {
        if (reserveElement == element || foes.empty()) continue;
        bool isStrong = false;
        for (const Foe& foe : foes) {
            const float counter = Counter(element, foe.element);
            if (attack * counter >= foe.chealth) return row[CAN_KNOCK_OUT];
            if (counter == STRONG_COUNTER) {
                isStrong = true;
            } else {
                rate = row[OTHER];
            }
        }
        // Set after the whole field has been seen, so one strongly countered foe outweighs the
        // others whatever their order.
        if (isStrong) rate = row[STRONG];
    }
    return rate;
}

int EnemyAI::SwapRateCal(const MonsterController& curMonster) const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return 0;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    std::vector<int> reserve;
    for (const ZKR::MonsterConfig& entry : battle->enemyIds2) reserve.push_back(tables.GetMonsterType(entry.id));
    std::vector<Foe> foes;
    for (const Ref<MonsterController>& each : battle->allSelectedPlayerMonster) {
        if (each) foes.push_back({each->type, each->chealth});
    }
    return SwapRate(swapRates.at(Level()), curMonster.type, curMonster.attackStat, reserve, foes);
}

void EnemyAI::SwapMonterAI(const MonsterController& curMonster) const {
    const int draw = Draw();
    // A rate equal to the draw passes, so a rate of 0 gets through on a draw of 0; the null check
    // on the entry below covers an empty reserve.
    if (SwapRateCal(curMonster) < draw) return;
    const ZKR::MonsterConfig* entry = GetMonsterToSwap(curMonster);
    ZKR::BattleController* battle = Battle();
    if (!entry || !battle) return;
    // The swap is paid for only when the battle accepts it. The caller has to check
    // enemySwapRemain beforehand, as nothing here does.
    if (battle->TryNextEnemyMonster(entry->uniqueID)) {
        if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance()) {
            --turns->enemySwapRemain;
        }
    }
}

// Groups the reserve by counter and puts the lowest score first within a group. If a group has
// counter 2, the groups run from the highest counter down, otherwise from the lowest up. Counter 2
// with scores 500 (id 7) and 300 (id 8), and counter 1 (id 9), give 8, 7, 9.
std::vector<int> EnemyAI::SwapOrder(const std::vector<Candidate>& candidates, const std::vector<int>& pending) {
    std::map<float, std::vector<Candidate>> groups;
    for (const Candidate& each : candidates) groups[each.counter].push_back(each);
    for (auto& [counter, group] : groups) std::ranges::stable_sort(group, std::less<float>{}, &Candidate::score);
    std::vector<int> order;
    const auto append = [&](const std::vector<Candidate>& group) {
        for (const Candidate& each : group) {
            if (std::ranges::find(pending, each.uniqueID) == pending.end()) order.push_back(each.uniqueID);
        }
    };
    if (groups.contains(STRONG_COUNTER)) {
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) append(group->second);
    } else {
        for (const auto& [counter, group] : groups) append(group);
    }
    return order;
}

// The result points into the battle's reserve list, so it must be used before that list changes.
const ZKR::MonsterConfig* EnemyAI::GetMonsterToSwap(const MonsterController& curMonster) const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return nullptr;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    std::vector<Candidate> candidates;
    for (const ZKR::MonsterConfig& entry : battle->enemyIds2) {
        const float attack = tables.GetAttackStat(entry.id, entry.level);
        const float health = tables.GetHealthStat(entry.id, entry.level);
        const float dodge =
            tables.GetDodgeRate(entry.id, entry.level, health, tables.GetSpeedStat(entry.id, entry.level));
        const float crit = tables.GetCritRate(entry.id, entry.level, health, tables.GetCritStat(entry.id, entry.level));
        // Attack 100, health 200, dodge 10 and critical 20 give 20000 * 1.1 * 1.2 = 26400.
        const float score = attack * health * (1 + dodge / 100) * (1 + crit / 100);
        candidates.push_back({Counter(curMonster.type, tables.GetMonsterType(entry.id)), score, entry.uniqueID});
    }
    _allEnemyMonsterInBagDict.clear();
    const bool hasStrong =
        std::ranges::any_of(candidates, [](const Candidate& each) { return each.counter == STRONG_COUNTER; });
    Log::Info("{}", hasStrong ? "The reserve holds a creature that the one on the field beats"
                              : "The reserve holds no creature that the one on the field beats");
    // Replacements already promised to another creature are left out, so that one reserve entry is
    // not claimed twice.
    std::vector<int> pending;
    for (const auto& [monster, replacement] : battle->enemySwapQueueDict) pending.push_back(replacement);
    const std::vector<int> order = SwapOrder(candidates, pending);
    _remainingMonsterTmpList.clear();
    if (order.empty()) return nullptr;
    const auto found = std::ranges::find(battle->enemyIds2, order.front(), &ZKR::MonsterConfig::uniqueID);
    return found == battle->enemyIds2.end() ? nullptr : &*found;
}

// Skill 1 is tested first and wins when the points suffice for both. A rate of 60 lets draws up to
// and including 60 through.
int EnemyAI::SkillChoiceOf(int stage, bool canUse1, bool canUse2, int rate, int draw, float skillPow, float skill1Pow,
                           float skill2Pow) {
    if (stage <= 0 || (!canUse1 && !canUse2)) return NO_SKILL;
    if (rate < draw) return NO_SKILL;
    if (canUse1 && skillPow >= skill1Pow) return SKILL_1;
    if (canUse2 && skillPow >= skill2Pow) return SKILL_2;
    return NO_SKILL;
}

int EnemyAI::UseSkillAI(const MonsterController& monster) const {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(monster.id, monster.level);
    // Repeats the first test of SkillChoiceOf ahead of Draw(), so a creature without a usable
    // skill takes nothing from the shared random stream.
    if (stage <= 0 || (!monster.canUseSkill_1 && !monster.canUseSkill_2)) return NO_SKILL;
    return SkillChoiceOf(stage, monster.canUseSkill_1, monster.canUseSkill_2, useSkillRate.at(Level()), Draw(),
                         monster.cSkillPow, monster.skill1Pow, monster.skill2Pow);
}

}  // namespace vx
