/*
 * Turns achievements written under short field names into the compressed table of the game's own
 * records. Tier and Achievement extend those records only to read and validate the source;
 * BakeAchievements then copies the record parts out. CheckRewards reads the baked table back, as
 * rewards can only be looked up through AssetsSO.
 */
#include "bake/Rule.h"
#include "bake/tables/Table.h"
#include "core/data/AchievementDataConfig.h"
#include "core/data/AssetsSO.h"
#include "core/data/MonsterDataConfig.h"

namespace vx::bake {

namespace {

// It must stay above the registration at the end, which reads it while the file's globals are
// initialised in order of declaration.
const std::string TABLE = "tables/achievements";

/// A tier under the short names that authors write.
struct Tier : AchievementQuestDataConfig {
    void Describe(Fields& f) {
        f.Require("goal", completeValue);
        f.Add("level", conditionValue);
        f.Require("reward", rewardType);
        f.Add("id", rewardID);
        f.Require("amount", rewardAmmountOrExpired);
    }
};

struct Achievement : AchievementDataConfig {
    // Read in place of the inherited questConfigs, which stays unfilled until the bake copies the
    // tiers there.
    std::vector<Tier> tiers;

    void Describe(Fields& f) {
        f.Require("name", name);
        f.Require("description", description);
        f.Require("type", type);
        f.Require("tiers", tiers);
    }

    void Validate() const {
        Expect(!tiers.empty(), "it needs a tier");
        int lastGoal = 0;
        for (const Tier& tier : tiers) {
            // The exchange hands back the previous goal while storing this one. Goals 5, 10, 10
            // compare 5 > 0, 10 > 5 and 10 > 10, so the third is refused.
            Expect(tier.completeValue > std::exchange(lastGoal, tier.completeValue),
                   "goals must rise from 1, since the counter is never reset");
            Expect(tier.rewardType != BagAssetType::Egg, "give eggs as Item");
            const bool isLevel = tier.conditionValue > 1 && tier.conditionValue <= MonsterDataConfig::LEVEL_COUNT;
            Expect(type == AchievementType::UpgradeMonster ? isLevel : tier.conditionValue == Tier::NO_CONDITION,
                   "an UpgradeMonster tier, and no other, names a level from 2 to {}", MonsterDataConfig::LEVEL_COUNT);
        }
    }
};

void BakeAchievements(Job& job) {
    std::vector<AchievementDataConfig> rows;
    for (const auto& achievement : ReadSource<std::vector<Achievement>>(job, job.Source())) {
        At(achievement.name.key, [&] { achievement.Validate(); });
        // Both copies keep only the base part of each object. Tier adds no fields of its own, so
        // no value is lost.
        rows.emplace_back(achievement).questConfigs.assign(achievement.tiers.begin(), achievement.tiers.end());
    }
    WriteCompressedTable(job, TABLE, ToJson(rows));
}

/// Each name, description and reward must exist.
void CheckRewards(const std::string& id) {
    if (id != TABLE) return;
    const ReadOptions checking{.strict = true, .checking = true};
    for (const auto& row : FromJson<std::vector<AchievementDataConfig>>(ReadCompressedTable(id), checking)) {
        At(row.name.key, [&] {
            for (const AchievementQuestDataConfig& tier : row.questConfigs) {
                // The asset found is dropped, as the call is made for the lookup alone. Other
                // reward types have no id looked up here.
                if (tier.rewardType == BagAssetType::Item) AssetsSO::Instance()->GetItemAsset(tier.rewardID);
                if (tier.rewardType == BagAssetType::Equipment) AssetsSO::Instance()->GetEquipmentAsset(tier.rewardID);
            }
        });
    }
}

const bool registered = AddRule({.suffix = TABLE + ".json", .bake = BakeAchievements, .code = TableCode()}) &&
                        AddCheck({".bytes", CheckRewards});

}  // namespace

}  // namespace vx::bake
