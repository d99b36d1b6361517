/*
 * Keeps the three callback lists of a battle's turns in one shared Events service, so that the
 * code adding a listener and the code raising an event reach the same list without knowing each
 * other.
 */
#include "battle/turns/TurnBaseEvent.h"

#include "engine/Service.h"

namespace vx::TurnBaseEvent {
namespace {

struct Events {
    Callbacks<> monsterFinishAtk;
    Callbacks<> changeBattleState;
    Callbacks<bool> monsterStartAtk;
};

}  // namespace

Callbacks<>& OnMonsterFinishAtk() {
    return Service<Events>().monsterFinishAtk;
}

void MonsterFinishAtkTrigger() {
    OnMonsterFinishAtk().Raise();
}

Callbacks<>& OnChangeBattleState() {
    return Service<Events>().changeBattleState;
}

void ChangeBattleStateTriggerEvent() {
    OnChangeBattleState().Raise();
}

Callbacks<bool>& OnMonsterStartAtk() {
    return Service<Events>().monsterStartAtk;
}

void MonsterStartAtkTrigger(bool isSpecial) {
    OnMonsterStartAtk().Raise(isSpecial);
}

}  // namespace vx::TurnBaseEvent
