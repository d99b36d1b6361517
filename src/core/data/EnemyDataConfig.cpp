/*
 * Describes, reads, writes and copies opponents, and finds the name to show for them. Reading and
 * writing share the field list in Describe, so a new field needs a line there.
 */
#include "core/data/EnemyDataConfig.h"

#include "core/data/DataConfigManager.h"
#include "core/data/TextKey.h"
#include "engine/fields/Fields.h"

namespace vx {

void EnemyDataConfig::Monster::Describe(Fields& f) {
    f.Add("monster_id", monster_id);
    f.Add("monster_level", monster_level);
}

// The scale starts at 1 here, against 0 in the default constructor, but a source's own scale
// replaces it.
EnemyDataConfig::EnemyDataConfig(const EnemyDataConfig* source) : localModelScale(1) {
    if (source) *this = *source;
    // Must follow the copy, which would overwrite the roster. The entry added has id 0 and level
    // 0.
    if (monsters.empty()) monsters.emplace_back();
}

void EnemyDataConfig::Describe(Fields& f) {
    f.Add("asset_id", asset_id);
    f.Add("name", name);
    f.Add("localModelScale", localModelScale);
    f.Add("monsters", monsters);
    f.Add("arena_id", arena_id);
    f.Add("hard_mode", hard_mode);
    f.Add("battleType", battleType);
    f.Add("battleDamageBarID", battleDamageBarID);
}

std::string EnemyDataConfig::ShownName() const {
    const Ref<DataConfigManager> tables = DataConfigManager::Instance();
    // Asked first because GetDialogText answers an unknown key with question marks, and a species'
    // name need not be a key. It is then shown as it stands.
    return tables->HasDialogText(name) ? tables->GetDialogText(name) : name;
}

void Codec<EnemyDataConfig>::Read(EnemyDataConfig& value, const Json& json, const ReadOptions& options) {
    detail::ReadRecord(detail::Described(value), json, options);
    // Runs after the record is read, since the name is not filled in before. An empty name passes.
    if (options.checking && !value.name.empty()) ExpectText(value.name);
}

Json Codec<EnemyDataConfig>::Write(const EnemyDataConfig& value) {
    return detail::WriteRecord(detail::Described(value));
}

}  // namespace vx
