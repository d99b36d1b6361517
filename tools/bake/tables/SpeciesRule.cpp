/*
 * Bakes all creatures in one job from the shared rules and the species files. For each species it
 * makes a row of numbers, a body for each stage and a registry entry that ties the icons and
 * bodies to the id. CheckSkills later reads the baked table back and looks the skill and passive
 * ids up in the databases.
 */
#include "bake/Rule.h"
#include "bake/tables/Species.h"
#include "bake/tables/Table.h"
#include "bake/templates/Expander.h"
#include "battle/skills/NewSkillDataSO.h"
#include "core/data/DatasSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"

namespace vx::bake {

namespace {

const std::string TABLE = "tables/species";
/// The placeholder, the starters, the legendaries and what the shop's packs grant.
constexpr std::array IDS_THAT_CODE_NAMES{0, 2, 10, 11, 16, 18, 22, 23, 24, 25, 26, 37};

/// A body's special attack takes the shape that suits its role, in its element: one of the skill visuals.
std::string SpecialAttack(const Species& species) {
    // A tank of the Water element gets effects/specials/rain-water. A role that is not listed
    // falls back to the missile.
    static const std::map<std::string, std::string> KINDS{
        {"striker", "cleave"}, {"bruiser", "cleave"}, {"tank", "rain"},     {"support", "rain"},
        {"runner", "spray"},   {"legend", "spray"},   {"sniper", "missile"}};
    const auto kind = KINDS.find(species.role);
    std::string element(EnumName(species.element));
    // Works on a copy, as the enum's name itself cannot be altered. The unsigned char matters
    // because tolower is undefined for negative values.
    std::ranges::transform(element, element.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("effects/specials/{}-{}", kind == KINDS.end() ? "missile" : kind->second, element);
}

// Writes one body and returns its id without the extension, which is the form the registry takes.
// Stage 1 of species 7 becomes creatures/07-1.
std::string BakeBody(Job& job, const Species& species, int stage, const std::string& model) {
    const std::string id = fmt::format("creatures/{:02}-{}", species.id, stage);
    Json body = Expander(job).Template("creatures/body",
                                       Json::Members{{"model", model},
                                                     {"voice", fmt::format("audio/voices/{:02}-{}", species.id, stage)},
                                                     {"species", species.id},
                                                     {"stage", stage},
                                                     {"element", EnumName(species.element)},
                                                     {"special", SpecialAttack(species)}});
    // Set after the template is expanded, so the stage's own name replaces whatever the template
    // holds.
    body["name"] = species.stages[stage].name;
    job.Write(id + std::string(ObjectTree::EXTENSION), body.Dump());
    return id;
}

// Icons and bodies are added in step, so the same index in both lists is the same stage. The icon
// goes by the model's id.
MonsterAsset BakeLooks(Job& job, const Species& species) {
    MonsterAsset looks{.name = species.stages[0].name};
    for (int stage = 0; stage < MonsterDataConfig::STAGE_COUNT; ++stage) {
        const std::string model = fmt::format("models/creatures/{:02}-{}", species.id, stage);
        // Tested before the body is written, so a missing model stops the bake here by name.
        Expect(job.Exists(model + ".model.json"), "there is no {}.model.json", model);
        looks.icons.emplace_back(model);
        looks.monsters.emplace_back(BakeBody(job, species, stage, model));
    }
    return looks;
}

// The rows come out in order of id, as ReadAllSpecies sorts them. Bodies are written during the
// loop, but the table and the registry only once every id that the code names has been found.
void BakeSpecies(Job& job) {
    const auto rules = ReadSource<SpeciesRules>(job, job.Source());
    std::vector<MonsterDataConfig> rows;
    MonsterAssetSO registry;
    for (const Species& species : ReadAllSpecies(job)) {
        At(species.source, [&] {
            rows.push_back(rules.Row(species));
            registry.dictionaryMonsterAsset[species.id] = BakeLooks(job, species);
        });
    }
    for (const int id : IDS_THAT_CODE_NAMES)
        Expect(registry.dictionaryMonsterAsset.contains(id), "the game needs species {}", id);

    WriteCompressedTable(job, TABLE, ToJson(rows));
    Json asset = ToJson(registry);
    // The registry's JSON gets its type added by hand, naming the class that the asset holds.
    asset["type"] = TypeName(typeid(registry));
    job.Write("registries/creatures.asset", asset.Dump());
}

void CheckSkills(const std::string& id) {
    if (id != TABLE) return;
    const DatasSO& datas = *DatasSO::Instance();
    for (const auto& row : FromJson<std::vector<MonsterDataConfig>>(ReadCompressedTable(id))) {
        At(row.names[0], [&] {
            // Each of the two databases may be absent, and its tests are then left out. They are
            // independent: a skill must be in the active skills of the first and also have an
            // asset in the second.
            if (datas.newSkillDataSO) {
                // Row gives each species exactly one passive, so the first entry is the whole
                // list.
                const UserMonsterPassiveSkillDataRuntime& passive = datas.GetPassiveSkillDataRuntime(row.passives[0]);
                // The HUD, the effect and the log show a creature's own passive, and a critical stat change its
                // message.
                Expect(passive.nameKey && passive.desKey && passive.skillDesKey && passive.mainIcon && passive.effect,
                       "passive {} needs nameKey, desKey, skillDesKey, mainIcon and effect", row.passives[0]);
                for (const int skill : row.skills) {
                    Expect(datas.newSkillDataSO->dictionaryActiveSkill.contains(skill),
                           "the skill database has no active skill {}", skill);
                }
            }
            // Leaves only the lambda, so the loop goes on with the next row.
            if (!datas.skillDataAssetsSO) return;
            for (const int skill : row.skills) Expect(datas.GetSkillAsset(skill), "there is no skill {}", skill);
        });
    }
}

const bool registered =
    AddRule({.suffix = TABLE + ".json", .bake = BakeSpecies, .code = TableCode()}) && AddCheck({".bytes", CheckSkills});

}  // namespace

}  // namespace vx::bake
