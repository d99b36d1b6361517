#pragma once

#include "battle/ui/MonsterCardBase.h"

namespace vx::ZKR {

/// A card of the team pick: in the collection grid it picks its creature, in the team row it gives it back.
class MonsterCardPickup : public MonsterCardBase {
public:
    enum class PickUpAction { Select, Unselect };

    PickUpAction action = PickUpAction::Select;

    void Describe(Fields& f) override;

    /// The slot is empty.
    bool CanFill() const { return IsEmpty(); }
    void OnClick_Event() override;
};

}  // namespace vx::ZKR
