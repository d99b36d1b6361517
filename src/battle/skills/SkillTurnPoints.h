#pragma once

#include <vector>

#include "engine/scene/Ref.h"

/// The points of a turn at which skills and statuses act, for the turn engine to call in this order: the round's
/// order, then for each creature its pre-action phase, its turn-start statuses (`CheckStatusOnTurn(true, 1)`), its
/// action, and its post-action phase, which its end-of-attack step runs with the after-action statuses.
namespace vx {

class MonsterController;

namespace SkillTurnPoints {

/// Walks a round's order place by place, moving the holder of a go-first status to the front and that of a go-last
/// status to the end as the walk reaches it. Only the round's opening order changes.
void MoveFirstAndLast(std::vector<Ref<MonsterController>>& order);

/// Marks the creature as having acted in this round and lets its passive act, if its phase is before the action.
/// The passive may faint the creature or the last creature on a field: the turn engine looks at `stillAlive` next.
void PreActionPhase(MonsterController& monster);

/// Lets its passive act, if its phase is after the action.
void PostActionPhase(MonsterController& monster);

}  // namespace SkillTurnPoints

}  // namespace vx
