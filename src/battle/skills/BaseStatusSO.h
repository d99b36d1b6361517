#pragma once

#include "battle/turns/TurnOrder.h"
#include "engine/assets/DataAsset.h"

namespace vx {

class MonsterController;

/// A kind of status. It is shared by every creature and keeps no battle state: what one holder needs lives in its
/// MonsterStatus record.
class BaseStatusSO : public DataAsset {
public:
    /// `skillID` picks the passive entry whose icon, effect and message the status shows.
    virtual void OnApplyStatus(MonsterController& owner, float value, float turnLeft, int skillID) = 0;
    /// One tick of a status that is still running.
    virtual void ActiveStatus(MonsterController& owner, float value, int skillID) = 0;
    /// Undoes what applying did.
    virtual void OnRemoveStatus(MonsterController& owner, int skillID) = 0;
    /// Whether attacks aimed at its holder go to the holder's partner instead.
    virtual bool IsAllyTaunt() const { return false; }
    /// Whether its holder opens or closes the round's order, whatever its speed.
    virtual TurnOrder::Mover TurnMover() const { return TurnOrder::Mover::None; }
};

}  // namespace vx
