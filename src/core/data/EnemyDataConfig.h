#pragma once

#include <string>
#include <vector>

#include "engine/fields/Codec.h"
#include "engine/math/Math.h"

namespace vx {

class Fields;

/// An opponent: a trainer with a roster, or a wild creature.
struct EnemyDataConfig {
    struct Monster {
        int monster_id = 0;
        int monster_level = 0;

        void Describe(Fields& f);
        bool operator==(const Monster&) const = default;
    };

    /// The NPC model.
    int asset_id = 0;
    /// A person's is the key of a text; a wild creature's is its species' name, which reads the same in every language.
    std::string name;
    Vec3 localModelScale{0};
    std::vector<Monster> monsters;
    int arena_id = 0;
    int hard_mode = 0;
    int battleType = 0;
    int battleDamageBarID = 0;

    EnemyDataConfig() = default;
    /// A copy that can always fight: an empty roster gets the placeholder species, and no source gives scale 1.
    explicit EnemyDataConfig(const EnemyDataConfig* source);

    void Describe(Fields& f);
    /// The name in the player's language.
    std::string ShownName() const;
};

/// Read as a record; the baker also makes sure that a person's name has its text.
template <>
struct Codec<EnemyDataConfig> {
    static void Read(EnemyDataConfig& value, const Json& json, const ReadOptions& options);
    static Json Write(const EnemyDataConfig& value);
};

}  // namespace vx
