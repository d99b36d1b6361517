#pragma once

#include <map>
#include <string>

#include "core/template/Singleton.h"
#include "engine/scene/Template.h"

namespace vx {

class BattleSpecialSkill;
class MonsterController;

}  // namespace vx

namespace vx::ZKR {

class BattleController;

// TODO(controller): loading and releasing the skill visuals, and skill use from the buttons.
/// The battle layer's entry point: the sides, whether the beaten creature may be caught, and the loaded skill visuals.
class GamePlayManager : public Singleton<GamePlayManager> {
public:
    Ref<BattleController> battleController;
    /// A wild battle, whose beaten creature can be caught.
    bool CatchingMode = false;
    /// The skill visuals of this battle, by the id of their template.
    std::map<std::string, Template<BattleSpecialSkill>> monsterSkillPrefab_Dict;
    /// A skill button has been pressed in this action.
    bool isUseSkill = false;
    float curGameSpeed = 1;

    void Describe(Fields& f) override;

    /// Whether the creature stands on the enemy's field.
    bool isOpponent(const MonsterController& checker) const;
    /// Tells the creature across from `checker` what hit it.
    void UpdateLastAttack(const MonsterController& checker, float atk) const;
    void CatchMode() {}
    // TODO(battle): the use of a skill from its button.
    /// Hides the attack panel and uses skill 1 or 2; `forced` needs no points.
    void UseSkill(bool /*isSkill1*/, bool /*forced*/) {}
};

}  // namespace vx::ZKR
