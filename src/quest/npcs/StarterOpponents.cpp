/*
 * Holds three creature and level pairs and picks one by the player's starter. Roster reads the
 * starter from the user data on each call and wraps the result of For in a list of one.
 */
#include "quest/npcs/StarterOpponents.h"

#include "base/Error.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

void StarterOpponents::Describe(Fields& f) {
    f.Add("grassMonsterID", grassMonsterID);
    f.Add("grassMonsterLevel", grassMonsterLevel);
    f.Add("fireMonsterID", fireMonsterID);
    f.Add("fireMonsterLevel", fireMonsterLevel);
    f.Add("waterMonsterID", waterMonsterID);
    f.Add("waterMonsterLevel", waterMonsterLevel);
}

void StarterOpponents::Validate(std::string_view owner) const {
    // Every field defaults to -1, so a pair left unset fails here, while level 0 passes.
    for (const auto& [element, species, level] :
         {std::tuple{"grass", grassMonsterID, grassMonsterLevel}, std::tuple{"fire", fireMonsterID, fireMonsterLevel},
          std::tuple{"water", waterMonsterID, waterMonsterLevel}}) {
        Expect(species >= 0 && level >= 0, "{} needs the creature and level it brings against the {} starter", owner,
               element);
    }
}

EnemyDataConfig::Monster StarterOpponents::For(int starter) const {
    // Starter 2 gets the grass pair and 16 the water pair; 5, or a value never set, falls through
    // to fire.
    switch (starter) {
        case GRASS: return {grassMonsterID, grassMonsterLevel};
        case WATER: return {waterMonsterID, waterMonsterLevel};
        default: return {fireMonsterID, fireMonsterLevel};
    }
}

std::vector<EnemyDataConfig::Monster> StarterOpponents::Roster() const {
    return {For(UserData().firstMonsterFollow)};
}

}  // namespace vx
