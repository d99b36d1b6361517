#pragma once

#include "core/data/EnemyDataConfig.h"
#include "engine/scene/Object.h"

namespace vx {

class Fields;

/// The one creature, and its level, that a quest opponent brings against each starter.
struct StarterOpponents {
    static constexpr int GRASS = 2;
    static constexpr int WATER = 16;

    int grassMonsterID = -1;
    int grassMonsterLevel = -1;
    int fireMonsterID = -1;
    int fireMonsterLevel = -1;
    int waterMonsterID = -1;
    int waterMonsterLevel = -1;

    /// On the NPC itself, as its own fields.
    void Describe(Fields& f);
    void Validate(std::string_view owner) const;
    /// Any starter but grass and water counts as fire.
    EnemyDataConfig::Monster For(int starter) const;
    /// The player's.
    std::vector<EnemyDataConfig::Monster> Roster() const;
};

/// A quest opponent of kind `Base` whose one creature the player's starter chooses, in place of its data's.
template <class Base>
class StarterOpponent : public Base {
public:
    StarterOpponents starters;

    void Describe(Fields& f) override {
        Base::Describe(f);
        starters.Describe(f);
    }
    void Validate() const override {
        Base::Validate();
        starters.Validate(this->GetObject().FullName());
    }

protected:
    bool TakesRosterFromData() const override { return false; }
};

}  // namespace vx
