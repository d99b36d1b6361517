/*
 * Gathers the tuning registries in one asset and looks up entries in them by id. An unknown shop
 * or passive skill is an error, while an unknown skill gives null, which callers of GetSkillAsset
 * have to check.
 */
#include "core/data/DatasSO.h"

#include "battle/skills/NewSkillDataSO.h"
#include "core/data/BreakableChestDatasSO.h"
#include "core/data/FishingDatasSO.h"
#include "core/data/Lookup.h"
#include "core/data/RPSDataSO.h"
#include "core/data/ShopDatasSO.h"
#include "core/data/SkillDataAssetsSO.h"
#include "core/data/UserMonsterPassiveSkillDataRuntime.h"
#include "engine/fields/Fields.h"
#include "minigames/digging/DiggingDataSO.h"

namespace vx {

VX_REGISTER(DatasSO);

void DatasSO::Describe(Fields& f) {
    f.Add("fishingDatasSO", fishingDatasSO);
    f.Add("diggingDataSO", diggingDataSO);
    f.Add("rpsDataSO", rpsDataSO);
    f.Add("shopDatasSO", shopDatasSO);
    f.Add("breakableChestDatasSO", breakableChestDatasSO);
    f.Add("skillDataAssetsSO", skillDataAssetsSO);
    f.Add("newSkillDataSO", newSkillDataSO);
}

const ShopItemDataSO& DatasSO::GetShopItemDataSO(int id) const {
    // The registry is dereferenced before the lookup, so it must be set, as must newSkillDataSO
    // below.
    return *Lookup(shopDatasSO->dictionaryShopItemDataSO, id, "shop");
}

const UserMonsterPassiveSkillDataRuntime& DatasSO::GetPassiveSkillDataRuntime(int id) const {
    return *Lookup(newSkillDataSO->dictionaryPassiveSkill, id, "passive skill");
}

const SkillDataSO* DatasSO::GetSkillAsset(int id) const {
    // Without a skill registry, each id counts as unknown.
    if (!skillDataAssetsSO) return nullptr;
    // The skills are a plain list and not a map by id, hence the scan.
    for (const Asset<SkillDataSO>& skill : skillDataAssetsSO->listSkillDataSO) {
        if (skill->skillID == id) return skill.Get();
    }
    return nullptr;
}

}  // namespace vx
