/*
 * Holds the game's skill database against the creatures that use it. The first test walks the
 * species, passes their passives and actives through Used, and compares the classes gathered there
 * with exact lists, so a kind that drops out of use fails just as one that newly appears does. The
 * second test damages copies of the database in one way at a time and expects Validate to refuse
 * them with a telling message. Both start from the shared database that Skills() returns, and the
 * second works on copies so that other tests still find it whole.
 */
#include <typeindex>

#include "battle/skills/BattleSpecialSkill.h"
#include "battle/skills/DamageFilters.h"
#include "battle/skills/MonsterTypeFilters.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/skills/PassiveConditions.h"
#include "battle/skills/PassiveFunctions.h"
#include "battle/skills/SkillTargets.h"
#include "battle/skills/SkillTest.h"
#include "battle/skills/Statuses.h"
#include "battle/skills/UserMonsterActiveSkillDataRuntime.h"
#include "core/data/DataConfigManager.h"
#include "core/data/DatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/scene/Template.h"

namespace vx {
namespace {

using Kinds = std::set<std::type_index>;

// Builds the expected set from a list of classes. type_index wraps type_info in a value that
// std::set can order, and a class named twice counts once.
template <class... T>
Kinds KindsOf() {
    return {std::type_index(typeid(T))...};
}

/// What the skills that creatures have use between them, by kind.
struct Used {
    Kinds conditions, functions, targets, statuses, damage, types;
    std::set<std::pair<int, int>> changes;

    // Records what one pair of condition and function brings into play. Parameters are read by
    // position: the first integer on either side is its target selector, and the fourth integer of
    // a status function is the status. The same slot can mean something else for another class,
    // hence the casts before the later lookups.
    void Add(const NewSkillDataSO& skills, const BasePassiveConditionSO& condition, const SkillVariable& c,
             const BasePassiveSkillFunctionSO& function, const SkillVariable& f) {
        // typeid on a reference to a polymorphic object gives the class of the object itself, so
        // base references are enough to tell the kinds apart.
        conditions.insert(typeid(condition));
        functions.insert(typeid(function));
        targets.insert(typeid(skills.GetTarget(c.intVariables[0])));
        targets.insert(typeid(skills.GetTarget(f.intVariables[0])));
        if (dynamic_cast<const ApplyStatusPassiveSkillFunction*>(&function)) {
            const BaseStatusSO& status = *skills.GetStatus(f.intVariables[3]);
            statuses.insert(typeid(status));
            if (const auto* change = dynamic_cast<const ChangeStatStatusSO*>(&status))
                changes.insert({static_cast<int>(change->statsType), static_cast<int>(change->modifyStatsType)});
            // A shield carries its own damage filter, which joins the same set as the filters that
            // conditions name.
            if (const auto* shield = dynamic_cast<const InvulnerableStatusSO*>(&status))
                damage.insert(typeid(*shield->baseDamageSO));
        }
        if (dynamic_cast<const TypeConditionSO*>(&condition))
            types.insert(typeid(skills.GetMonsterType(c.floatVariables[0])));
        // GetXDamageConditionSO keeps its damage filter in the second float, while the other
        // damage conditions below keep it in the first.
        const int filter = dynamic_cast<const GetXDamageConditionSO*>(&condition) ? 1 : 0;
        if (dynamic_cast<const GetDamageConditionSO*>(&condition) ||
            dynamic_cast<const DealtDamagePassiveConditionSO*>(&condition) ||
            dynamic_cast<const DodgeSuccessConditionSO*>(&condition) || filter == 1 ||
            dynamic_cast<const GetDamageBeforeActionConditionSO*>(&condition)) {
            damage.insert(typeid(skills.GetDamage(c.floatVariables[filter])));
        }
    }
};

TEST_F(SkillTest, TheCreaturesSkillsUseEveryKindThatCanTakeEffect) {
    const NewSkillDataSO& skills = Skills();
    EXPECT_NO_THROW(skills.Validate());
    Used used;
    std::set<int> actives, passives;
    std::set<std::string> visuals;
    for (const MonsterDataConfig& species : DataConfigManager::Instance()->MonsterRawDatas()) {
        SCOPED_TRACE(species.names[0]);
        const UserMonsterPassiveSkillDataRuntime& passive = skills.GetPassive(species.passives[0]);
        EXPECT_TRUE(passive.nameKey && passive.desKey && passive.skillDesKey && passive.mainIcon && passive.effect);
        passives.insert(species.passives[0]);
        used.Add(skills, skills.GetCondition(passive.conditionID), passive.conditionSkillVariable,
                 skills.GetFunction(passive.functionID), passive.functionSkillVariable);
        for (const int id : species.skills) {
            const UserMonsterActiveSkillDataRuntime& active = *skills.dictionaryActiveSkill.at(id);
            used.Add(skills, *active.conditionSO, active.conditionSkillVariable, *active.functionSO,
                     active.functionSkillVariable);
            actives.insert(id);
            const SkillDataSO* looks = DatasSO::Instance()->GetSkillAsset(id);
            // This has to be an ASSERT, because the next line dereferences the asset.
            ASSERT_TRUE(looks) << id;
            for (const Template<>& visual : looks->skills) visuals.insert(visual.Id());
        }
    }
    EXPECT_GE(actives.size(), 24u);
    EXPECT_GE(passives.size(), 16u);
    // The lookup by at() above has already found these ids in the dictionary, so equal sizes mean
    // that no active skill is left without a creature that has it.
    EXPECT_EQ(actives.size(), skills.dictionaryActiveSkill.size());
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas of the template list.
    EXPECT_EQ(used.conditions,
              (KindsOf<AfterXAttackPassiveConditionSO, AlwaysPassiveConditionSO, DealtDamagePassiveConditionSO,
                       DodgeSuccessConditionSO, FirstPassiveConditionSO, GetDamageBeforeActionConditionSO,
                       GetDamageConditionSO, GetXDamageConditionSO, HasStatusPassiveConditionSO, HPPassiveConditionSO,
                       LastPassiveConditionSO, TypeConditionSO>()));
    EXPECT_EQ(
        used.functions,
        (KindsOf<ApplyStatusPassiveSkillFunction, ExchangePassiveSkillFunctionSO, ExchangeStatusPassiveSkillFunctionSO,
                 ModifyHPByXPassiveSkillFunctionSO, ModifyHPPassiveSkillFunctionSO, ReduceHPPassiveSkillFunctionSO,
                 RemoveStatusPassiveSkillFunctionSO, UseSkillMorePassiveSkillFunctionSO>()));
    EXPECT_EQ(used.targets, (KindsOf<AllySkillTargetSO, OpponentAttackAllySkillTargetSO, OpponentAttackedBySelfTargetSO,
                                     OpponentAttackOwnerSkillTargetSO, OpponentMonstersSkillTargetSO, SelfSkillTargetSO,
                                     UserMonstersSkillTargetSO>()));
    EXPECT_EQ(used.statuses,
              (KindsOf<AllyTauntStatusSO, BerserkStatusSO, ChangeStatStatusSO, ChangeStatValueByPercentageSO,
                       FirstStatusSO, ForbidAttackStatusSO, ForbidHealStatusSO, ForbidSwitchInStatusSO,
                       ForbidTurnStatusSO, InvulnerableStatusSO, LastStatusSO>()));
    // Counts distinct pairs of a stat and the way it is changed, so two skills that share a pair
    // add one.
    EXPECT_EQ(used.changes.size(), 10u);
    // The ineffective and status-damage filters accept nothing that a battle makes.
    EXPECT_EQ(used.damage,
              (KindsOf<AllDamagePassiveSO, CritDamagePassiveSO, EffectiveDamagePassiveSO, FaintedDamagePassiveSO>()));
    EXPECT_EQ(used.types, (KindsOf<AllyMonsterTypeSO, AttackedOpponentMonsterTypeSO, ElementalMonsterTypeSO>()));
    Kinds kinds;
    for (const std::string& id : visuals) {
        Object& visual = Template<>(id).Instantiate();
        // Templates may share a class. Require finds the component by its base, typeid then names
        // the derived class, and the set counts classes rather than templates.
        kinds.insert(typeid(visual.Require<BattleSpecialSkill>()));
        visual.Destroy();
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(SkillTest, TheDatabaseRefusesSkillsThatCouldNotWork) {
    struct Case {
        const char* what;
        std::function<void(NewSkillDataSO&)> spoil;
        const char* cause;
    };
    // Puts a copy of skill 9 into the given database and returns it for editing, so the edit
    // doesn't reach the record that the shared database holds. It relies on the dictionary's Asset
    // to keep the copy alive after the local pointer is gone. A second call would replace that
    // copy, which is why a caller with several edits keeps the reference.
    const auto active = [](NewSkillDataSO& skills) -> UserMonsterActiveSkillDataRuntime& {
        auto copy = std::make_shared<UserMonsterActiveSkillDataRuntime>(*skills.dictionaryActiveSkill.at(9));
        skills.dictionaryActiveSkill[9] = Asset<UserMonsterActiveSkillDataRuntime>(copy);
        return *copy;
    };
    // The edits go by position in the function's integers: index 2 is the phase, index 3 the
    // status, and index 5 the power, so a resize to 5 cuts off just the power. The text in the
    // last column must turn up in the failure, which shows that the intended check refused the
    // skill and not some other one.
    const Case cases[] = {
        {"a stun at the turn's start", [&](NewSkillDataSO& s) { active(s).functionSkillVariable.intVariables[2] = 0; },
         "never expire"},
        {"a phase of 2", [&](NewSkillDataSO& s) { active(s).functionSkillVariable.intVariables[2] = 2; }, "0 or 1"},
        {"no power", [&](NewSkillDataSO& s) { active(s).functionSkillVariable.intVariables.resize(5); }, "six"},
        {"an unknown status", [&](NewSkillDataSO& s) { active(s).functionSkillVariable.intVariables[3] = 99; },
         "no status 99"},
        {"an unknown target", [&](NewSkillDataSO& s) { active(s).conditionSkillVariable.intVariables[0] = 40; },
         "no skill target 40"},
        {"health set to nothing",
         [&](NewSkillDataSO& s) {
             UserMonsterActiveSkillDataRuntime& doom = active(s);
             doom.functionSO = s.dictionaryFunctionSO.at(HEALTH_TO_X);
             // 0.5 is positive and still refused, so the lower limit is 1 and not merely something
             // above zero.
             doom.functionSkillVariable.floatVariables = {0.5f};
         },
         "1 or more"},
        {"a missing fixed entry", [](NewSkillDataSO& s) { s.dictionaryPassiveSkill.erase(33); }, "passive skill 33"},
        {"no normal attack", [](NewSkillDataSO& s) { s.dictionaryAttackPerformSO.erase(0); }, "attack perform 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps one case's damage from causing the next one's failure.
        NewSkillDataSO spoiled = Skills();
        c.spoil(spoiled);
        EXPECT_THAT([&] { spoiled.Validate(); }, FailsWith(c.cause));
    }
}

}  // namespace
}  // namespace vx
