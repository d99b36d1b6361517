/*
 * Holds the tables that turn the ids in skill data into conditions, functions, statuses, targets
 * and filters, and checks that data as a whole. Battle code reaches it through Get and looks
 * entries up by id. Validate walks the passive and active skills and hands their conditions and
 * functions to CheckCondition and CheckFunction, which make the lookups that the parameters call
 * for. The tables must be filled before either use.
 */
#include "battle/skills/NewSkillDataSO.h"

#include "battle/skills/BaseAttackPerformSO.h"
#include "battle/skills/BaseDamageSO.h"
#include "battle/skills/BaseMonsterTypeSO.h"
#include "battle/skills/BaseSkillTargetSO.h"
#include "battle/skills/BaseStatusSO.h"
#include "battle/skills/PassiveConditions.h"
#include "battle/skills/PassiveFunctions.h"
#include "battle/skills/SkillFormulas.h"
#include "battle/skills/Statuses.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"
#include "core/data/DatasSO.h"
#include "core/data/Lookup.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(NewSkillDataSO);

namespace {

// Passives that also serve as the icon, effect and text of a status or function, so Validate asks
// for those three on top of the checks that other passives get.
constexpr int FIXED_PASSIVES[] = {
    NewSkillDataSO::ATTACK_DOWN,  NewSkillDataSO::MODIFY_HP,   NewSkillDataSO::FORBID_TURN,
    NewSkillDataSO::ATTACK_UP,    NewSkillDataSO::HP_UP,       NewSkillDataSO::SPEED_UP,
    NewSkillDataSO::HP_DOWN,      NewSkillDataSO::SPEED_DOWN,  NewSkillDataSO::EXCHANGE,
    NewSkillDataSO::INVULNERABLE, NewSkillDataSO::BERSERK,     NewSkillDataSO::MODIFY_HP_BY_X,
    NewSkillDataSO::FREE_SKILL_1, NewSkillDataSO::FREE_SKILL_2};
/// The whole numbers of an active skill's function: index 5 is its power.
constexpr int ACTIVE_FUNCTION_INTS = 6;

// Gives the object behind the entry, so the entry must hold an asset and not only exist.
template <class T>
T& Entry(const std::map<int, Asset<T>>& table, int id, std::string_view what) {
    return *Lookup(table, id, what);
}

float FloatAt(const SkillVariable& variables, int index) {
    return Lookup(variables.floatVariables, index, "float parameter");
}

int IntAt(const SkillVariable& variables, int index) {
    return Lookup(variables.intVariables, index, "whole-number parameter");
}

}  // namespace

NewSkillDataSO& NewSkillDataSO::Get() {
    // Both the DatasSO instance and its asset must be in place, as neither is checked here.
    return *DatasSO::Instance()->newSkillDataSO;
}

void NewSkillDataSO::Describe(Fields& f) {
    f.Add("dictionaryConditionSO", dictionaryConditionSO);
    f.Add("dictionaryFunctionSO", dictionaryFunctionSO);
    f.Add("dictionaryEffectSO", dictionaryEffectSO);
    f.Add("dictionaryTargetSO", dictionaryTargetSO);
    f.Add("dictionaryTypeValueSO", dictionaryTypeValueSO);
    f.Add("dictionaryDamageSO", dictionaryDamageSO);
    f.Add("dictionaryAttackPerformSO", dictionaryAttackPerformSO);
    f.Add("dictionaryActiveSkill", dictionaryActiveSkill);
    f.Add("dictionaryPassiveSkill", dictionaryPassiveSkill);
}

BasePassiveConditionSO& NewSkillDataSO::GetCondition(int id) const {
    return Entry(dictionaryConditionSO, id, "skill condition");
}

BasePassiveSkillFunctionSO& NewSkillDataSO::GetFunction(int id) const {
    return Entry(dictionaryFunctionSO, id, "skill function");
}

// Returns the handle and not the object, so that it can be handed on to MonsterStatus::Init, which
// stores it.
const Asset<BaseStatusSO>& NewSkillDataSO::GetStatus(int id) const {
    return Lookup(dictionaryEffectSO, id, "status");
}

BaseSkillTargetSO& NewSkillDataSO::GetTarget(int id) const {
    return Entry(dictionaryTargetSO, id, "skill target");
}

BaseMonsterTypeSO& NewSkillDataSO::GetMonsterType(int id) const {
    return Entry(dictionaryTypeValueSO, id, "creature type filter");
}

BaseDamageSO& NewSkillDataSO::GetDamage(int id) const {
    return Entry(dictionaryDamageSO, id, "damage filter");
}

const Asset<BaseAttackPerformSO>& NewSkillDataSO::GetAttackPerform(int id) const {
    return Lookup(dictionaryAttackPerformSO, id, "attack perform");
}

const UserMonsterPassiveSkillDataRuntime& NewSkillDataSO::GetPassive(int id) const {
    return Entry(dictionaryPassiveSkill, id, "passive skill");
}

void NewSkillDataSO::Validate() const {
    // The results are dropped: the lookup itself is the check that the two performs exist.
    GetAttackPerform(NORMAL_PERFORM);
    GetAttackPerform(SPECIAL_PERFORM);
    for (const int id : FIXED_PASSIVES) {
        const UserMonsterPassiveSkillDataRuntime& entry = GetPassive(id);
        Expect(entry.mainIcon && entry.effect && entry.skillDesKey,
               "passive {} stands for a status or function: it needs mainIcon, effect and skillDesKey", id);
    }
    for (const auto& [id, passive] : dictionaryPassiveSkill) {
        At(fmt::format("dictionaryPassiveSkill {}", id), [&] {
            // A passive names its condition and function by id, so both go through the tables; an
            // active skill holds the assets directly.
            CheckCondition(GetCondition(passive->conditionID), passive->conditionSkillVariable);
            CheckFunction(GetFunction(passive->functionID), passive->functionSkillVariable, false);
        });
    }
    for (const auto& [id, active] : dictionaryActiveSkill) {
        At(fmt::format("dictionaryActiveSkill {}", id), [&] {
            // Comes before the two checks, which dereference both assets.
            Expect(active->conditionSO && active->functionSO, "an active skill needs conditionSO and functionSO");
            CheckCondition(*active->conditionSO, active->conditionSkillVariable);
            CheckFunction(*active->functionSO, active->functionSkillVariable, true);
        });
    }
}

void NewSkillDataSO::CheckCondition(const BasePassiveConditionSO& condition, const SkillVariable& variables) const {
    // Index 0 is the target selector that binding a skill reads, so it is checked whatever the
    // kind of condition.
    GetTarget(IntAt(variables, 0));
    // The parameters are floats, so an id held in one goes through Key before the table is asked.
    const auto filterAt = [&](int index) { GetDamage(SkillFormulas::Key(FloatAt(variables, index))); };
    // This kind has a number at float[0] and its filter at float[1], while the kinds in the next
    // branch have the filter at float[0].
    if (dynamic_cast<const GetXDamageConditionSO*>(&condition)) {
        FloatAt(variables, 0);
        filterAt(1);
    } else if (dynamic_cast<const DealtDamagePassiveConditionSO*>(&condition) ||
               dynamic_cast<const DodgeSuccessConditionSO*>(&condition) ||
               dynamic_cast<const GetDamageBeforeActionConditionSO*>(&condition) ||
               dynamic_cast<const GetDamageConditionSO*>(&condition)) {
        filterAt(0);
    } else if (dynamic_cast<const HasStatusPassiveConditionSO*>(&condition)) {
        GetStatus(SkillFormulas::Key(FloatAt(variables, 0)));
    } else if (dynamic_cast<const TypeConditionSO*>(&condition)) {
        GetMonsterType(SkillFormulas::Key(FloatAt(variables, 0)));
    } else if (dynamic_cast<const AfterXAttackPassiveConditionSO*>(&condition) ||
               dynamic_cast<const HPPassiveConditionSO*>(&condition)) {
        // A plain number, not an id: it only has to be present. A kind named in none of these
        // branches gets no check beyond its target.
        FloatAt(variables, 0);
    }
}

void NewSkillDataSO::CheckFunction(const BasePassiveSkillFunctionSO& function, const SkillVariable& variables,
                                   bool isActive) const {
    GetTarget(IntAt(variables, 0));
    // Only its presence is checked, not its value.
    IntAt(variables, 1);
    const int phase = IntAt(variables, 2);
    Expect(phase == 0 || phase == 1, "int[2] is the phase, 0 or 1, not {}", phase);
    if (isActive) {
        // Indexes 0 to 5 make six entries, so five fail and six pass.
        Expect(std::ssize(variables.intVariables) >= ACTIVE_FUNCTION_INTS,
               "an active skill's function needs six whole numbers, the last its power in percent");
    }
    if (dynamic_cast<const ApplyStatusPassiveSkillFunction*>(&function)) {
        // float[0] only has to be present, while int[3] has to name a status in the table.
        FloatAt(variables, 0);
        const BaseStatusSO& status = *GetStatus(IntAt(variables, 3));
        // At phase 0 it would tick only after actions, and its holder takes none.
        Expect(!dynamic_cast<const ForbidTurnStatusSO*>(&status) || phase == 1,
               "a forbid-turn status needs int[2] 1, or it may never expire");
    } else if (dynamic_cast<const ModifyHPByXPassiveSkillFunctionSO*>(&function)) {
        // The value is compared unrounded: 1 passes and 0.5 fails.
        Expect(FloatAt(variables, 0) >= 1, "float[0] is the health to set, 1 or more");
    }
}

}  // namespace vx
