#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/template/Singleton.h"
#include "engine/scene/Template.h"

namespace vx {

class BattleSpecialSkill;
class MonsterController;

}  // namespace vx

namespace vx::ZKR {

class BattleController;

/// The battle layer's entry point: the sides, whether the beaten creature may be caught, the player's skill uses, and
/// the skill visuals of this battle, loaded one element's variant per creature behind the opening's fade.
class GamePlayManager : public Singleton<GamePlayManager> {
public:
    Ref<BattleController> battleController;
    /// The battle speed in use: 1, 1.5 or 2.
    float curGameSpeed = 1;
    /// A wild battle, whose beaten creature can be caught.
    bool CatchingMode = false;
    /// The skill visuals of this battle, by the id of their template.
    std::map<std::string, Template<BattleSpecialSkill>> monsterSkillPrefab_Dict;
    std::map<std::string, Template<>> allSkillAdds_Dict;
    std::vector<Template<BattleSpecialSkill>> LoadedSkillList;
    /// From the tap on a skill button until the attack buttons show again; the strike routine ignores a start
    /// meanwhile.
    bool isUseSkill = false;

    void Describe(Fields& f) override;

    /// Loads the visuals of both skills of every creature in this battle, one after another, and then calls
    /// `callback`. A visual that fails to load leaves the battle as running away would, and `callback` is not called.
    void LoadMonsterSkill(Action callback);
    void UnLoadSKillData();
    void UseSkill(bool isSkill_1, bool forceUse);
    void CatchMode();
    /// Whether the creature stands on the enemy's field.
    bool isOpponent(const MonsterController& checker) const;
    /// Tells the creature across from `checker` what hit it.
    void UpdateLastAttack(const MonsterController& checker, float atk) const;
    void SetGameSpeed(float xNumb);

private:
    Routine IELoadMonsterSkill(Action callback);
    /// Registers a loaded visual once per template; false when it is not one.
    bool Register(const Template<>& look);
    void LeaveAfterFailedLoad();
};

}  // namespace vx::ZKR
