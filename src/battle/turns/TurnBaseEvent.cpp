#include "battle/turns/TurnBaseEvent.h"

#include "engine/Service.h"

namespace vx::TurnBaseEvent {
namespace {

struct Events {
    Callbacks<> monsterFinishAtk;
};

}  // namespace

Callbacks<>& OnMonsterFinishAtk() {
    return Service<Events>().monsterFinishAtk;
}

void MonsterFinishAtkTrigger() {
    OnMonsterFinishAtk().Raise();
}

}  // namespace vx::TurnBaseEvent
