/*
 * Parses the static tables out of text assets and answers lookups and formulas over them. Init has
 * to run first, because until then the reward lookups throw and texts and species are unknown. The
 * stat formulas go through Species, which throws for an unknown id, while GetMonsterDataConfig
 * hands out a blank row. Dodge and critical chances share the steps in RATES: a stat picks a step,
 * and GetCritAndDodgeLevel moves along them. Payouts join a table row with a multiplier that
 * depends on the player's starter and current world.
 */
#include "core/data/DataConfigManager.h"

#include <algorithm>
#include <cmath>

#include "base/Compression.h"
#include "core/data/AssetsSO.h"
#include "core/data/DatasSO.h"
#include "core/data/Lookup.h"
#include "core/data/NameDataConfig.h"
#include "core/data/TextAssetsSO.h"
#include "core/save/DataRuntimeManager.h"
#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"

namespace vx {

namespace {

/// The percentages from which each of the higher rates holds.
constexpr std::array RATE_THRESHOLDS{110, 130, 150};

// How a table's bytes are laid out: a plain JSON array, or a compressed JSON object that holds the
// array under "Items".
enum class Packing { BareArray, CompressedItems };

// An empty array is refused, so after Init each table has at least one row.
template <class Row>
std::vector<Row> ReadTable(const Asset<TextAsset>& table, Packing packing) {
    return At(table.Id(), [&] {
        const Json rows = packing == Packing::BareArray ? Json::Parse(table->bytes)
                                                        : Json::Parse(Inflate(table->bytes)).Take("Items");
        // The parse above is the last use of the bytes, so the text can go before the rows are
        // built.
        table.Release();
        Expect(!rows.AsArray().empty(), "the table is empty");
        return FromJson<std::vector<Row>>(rows);
    });
}

}  // namespace

VX_REGISTER(DataConfigManager);

void DataConfigManager::Init() {
    AssetsSO::Instance()->ExpectComplete();
    Expect(!DatasSO::Instance()->IsMissing(), "the game data has no registry '{}'", DatasSO::ResourcePath());

    const TextAssetsSO& tables = *AssetsSO::Instance()->textAssetsSO;
    // The packing must match the asset: species and achievements are compressed, the other tables
    // are bare arrays.
    _monsters = ReadTable<MonsterDataConfig>(tables.monsterDataText, Packing::CompressedItems);
    _rewards = ReadTable<BattleRewardConfig>(tables.battleRewardJson, Packing::BareArray);
    _rewards2 = ReadTable<BattleRewardConfig>(tables.battleRewardJson_2, Packing::BareArray);
    _rewardBonuses = ReadTable<BattleRewardBonusConfig>(tables.battleRewardBonusDataText, Packing::BareArray);
    for (DialogTextConfig& row : ReadTable<DialogTextConfig>(tables.dialogDataJson, Packing::BareArray)) {
        // The key is copied into its own string before try_emplace moves the row. When a key
        // occurs twice, the first row stays.
        _dialogs.try_emplace(std::string(row.key), std::move(row));
    }
    // The character creator reads the names when it needs them; a damaged table must show before that.
    ReadTable<NameDataConfig>(tables.nameJson, Packing::BareArray);
    _achievements = ReadTable<AchievementDataConfig>(tables.achievementDataText, Packing::CompressedItems);
}

std::string DataConfigManager::GetDialogText(std::string_view key) const {
    const auto found = _dialogs.find(key);
    return found == _dialogs.end() ? std::string(NULL_DIALOGUE_TEXT) : found->second.GetText();
}

const MonsterDataConfig* DataConfigManager::FindMonsterDataConfig(int id) const {
    // The first row with the id wins. The pointer refers into _monsters, so it holds only until
    // that table is read again.
    const auto found = std::ranges::find(_monsters, id, &MonsterDataConfig::id);
    return found == _monsters.end() ? nullptr : &*found;
}

const MonsterDataConfig& DataConfigManager::GetMonsterDataConfig(int id) const {
    // Static because a reference to it is returned; all unknown ids share this one row.
    static const MonsterDataConfig NONE;
    const MonsterDataConfig* species = FindMonsterDataConfig(id);
    return species ? *species : NONE;
}

const MonsterDataConfig& DataConfigManager::Species(int id) const {
    const MonsterDataConfig* species = FindMonsterDataConfig(id);
    Expect(species, "there is no species {}", id);
    return *species;
}

std::string DataConfigManager::GetTypeName(int index) {
    return std::string(EnumName(static_cast<Element>(index)));
}

float DataConfigManager::GetDodgeRate(int id, int level, float healthStat, float speed) const {
    // The stat as a percentage of the root of attack times health. With attack 100, health 64 and
    // speed 96 the root is 80 and the value 120, which gives a rate of 20. Attack comes from the
    // table, health from the caller.
    return GetDodgeRate(speed * 100 / std::sqrt(GetAttackStat(id, level) * healthStat));
}

float DataConfigManager::GetDodgeRate(float value) {
    // Rounded as a float, since a health of 0 makes the value infinite.
    const float rounded = std::nearbyint(value);
    // The number of thresholds reached is the index into RATES, so there must be one threshold
    // fewer than rates. 109 reaches none and gives 16.6, 129.6 rounds to 130 and gives 25, and
    // infinity gives 33.33.
    return RATES[std::ranges::count_if(RATE_THRESHOLDS, [&](int from) { return rounded >= static_cast<float>(from); })];
}

float DataConfigManager::GetCritAndDodgeLevel(float modifyLevel, float value) {
    // Compared exactly, so the value should come from RATES itself; anything else counts as the
    // lowest step.
    const auto found = std::ranges::find(RATES, value);
    const auto place = static_cast<int>(found == RATES.end() ? 0 : found - RATES.begin());
    // Only whole steps count, so half a step down from 25 stays at 25. No shift goes further than the list is long.
    const auto most = static_cast<float>(RATES.size());
    // The clamp comes before the conversion, as a float beyond the range of int must not be cast.
    // From 20, a shift of 1.7 moves one step up to 25, and a shift of -3 lands at -2, which the
    // next line brings back to 16.6.
    const int step = place + static_cast<int>(std::trunc(std::clamp(modifyLevel, -most, most)));
    return RATES[std::clamp(step, 0, static_cast<int>(RATES.size()) - 1)];
}

float DataConfigManager::CheckBattleRewardBonus() const {
    // The saved type must be the name of an Element, whose index then picks the bonus row; the
    // rows therefore follow the order of that enum.
    const Element starter = ParseEnum<Element>(DataRuntimeManager::Instance()->GetTypeFirstMonster()).value();
    return Lookup(_rewardBonuses, static_cast<int>(starter), "reward bonus row")
        .InWorld(TransformData().currentWorldID);
}

int DataConfigManager::Reward(float point, bool isReward1, int BattleRewardConfig::*currency) const {
    const BattleRewardConfig& row = isReward1 ? GetBattleRewardConfig(point) : GetBattleRewardConfig_2(point);
    // Rounded up, so 5 coins at a bonus of 1.5 pay 8. The member pointer lets the coin, food and
    // diamond getters share this code.
    return CeilToInt(CheckBattleRewardBonus() * static_cast<float>(row.*currency));
}

}  // namespace vx
