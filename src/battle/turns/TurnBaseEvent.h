#pragma once

#include "engine/scene/Callbacks.h"

/// The events of a battle's turns, which skill effects and the battle screens listen to while they are shown.
namespace vx::TurnBaseEvent {

Callbacks<>& OnMonsterFinishAtk();
/// A creature's attack is over and it stands in its place again.
void MonsterFinishAtkTrigger();
/// The first creatures are out and the rounds may run.
Callbacks<>& OnChangeBattleState();
void ChangeBattleStateTriggerEvent();
/// The player has chosen a strike, special or not.
Callbacks<bool>& OnMonsterStartAtk();
void MonsterStartAtkTrigger(bool isSpecial);

}  // namespace vx::TurnBaseEvent
