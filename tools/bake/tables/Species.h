#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bake/Job.h"
#include "core/data/Element.h"
#include "core/data/MonsterDataConfig.h"
#include "engine/tween/Keyframes.h"

namespace vx::bake {

/// Attack and health in percent of the shared curves; speed and crit in percent of the root of their product.
struct SpeciesStats {
    int attack = 0;
    int health = 0;
    int speed = 0;
    int crit = 0;

    void Describe(Fields& f);
};

/// One file of content/species/.
struct Species {
    struct Stage {
        std::string name;
        std::string description;

        void Describe(Fields& f);
    };

    /// The file's name.
    int id = 0;
    std::string source;

    Element element = Element::Grass;
    int rarity = 0;
    std::string role;
    /// Added to the role's numbers.
    SpeciesStats adjust;
    std::string growth;
    std::string passive;
    std::array<std::string, 2> skills;
    std::array<float, 2> mana{};
    std::array<Stage, MonsterDataConfig::STAGE_COUNT> stages;

    void Describe(Fields& f);
    /// Throws when it breaks a rule that the game relies on.
    void Validate() const;
    /// The three descriptions as the catalogue's one text.
    std::string CatalogueText() const;
};

/// What all species share: content/tables/species.json.
struct SpeciesRules {
    /// When and at what price a species evolves.
    struct Growth {
        std::array<int, 3> evol1{};
        std::array<int, 3> evol2{};

        void Describe(Fields& f);
    };

    /// By level.
    Curve attack, health, food, coins;
    /// The step to every level that is a multiple of this, as shown, is paid in coins.
    int coinLevelEvery = 0;
    std::map<std::string, SpeciesStats> roles;
    std::map<std::string, Growth> growths;
    /// The ids behind the names that species use.
    std::map<std::string, int> passives, skills;

    void Describe(Fields& f);
    /// The species' row of the creature table. Throws when the game could not play with it.
    MonsterDataConfig Row(const Species& species) const;
};

/// Every species, validated, in order of id.
std::vector<Species> ReadAllSpecies(Job& job);

}  // namespace vx::bake
