#pragma once

#include "battle/ui/MonsterCardBase.h"

namespace vx::ZKR {

/// A card from which the player sends a creature into the fight; it hides once its creature has gone. The creature-win
/// panel shows its catch on one too.
class MonsterCardSelection : public MonsterCardBase {
public:
    void Init(int id, int level, int uniqueId) override;
    /// Its creature has been sent.
    bool CanPick() const { return IsEmpty(); }
    void OnClick_Event() override;
    void SelectMonster();
};

}  // namespace vx::ZKR
