#pragma once

#include "engine/scene/Component.h"

namespace vx {

class AttackAffection;
class MonsterController;

// TODO(skills): the flight, the hits and hiding again.
/// The visual of a special attack or of a skill: it deals the hits itself and ends its user's turn when it hides.
class BattleSpecialSkill : public Component {
public:
    /// Appears at `from`, aimed at the target.
    virtual void ShowFx(const Vec3& /*from*/, MonsterController& /*target*/, float /*scale*/) {}
    virtual void FireFx(MonsterController& /*user*/, AttackAffection& /*affection*/) {}
};

}  // namespace vx
