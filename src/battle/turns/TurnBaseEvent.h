#pragma once

#include "engine/scene/Callbacks.h"

/// The events of a battle's turns, which skill effects and the battle screens listen to while they are shown.
namespace vx::TurnBaseEvent {

Callbacks<>& OnMonsterFinishAtk();
/// A creature's attack is over and it stands in its place again.
void MonsterFinishAtkTrigger();

}  // namespace vx::TurnBaseEvent
