#include "core/save/SaveVerification.h"

#include "core/data/AssetsSO.h"
#include "core/save/records/UserDataRuntime.h"

namespace vx {
namespace {

void RemoveUnknown(UserDataRuntime& user, const AssetsSO& assets) {
    const auto isUnknownSpecies = [&](const auto& record) { return !assets.IsMonsterAsset(record.id); };
    if (user.unlockedMonsters.RemoveIf(isUnknownSpecies)) user.SortMonsters();
    user.bag.monsterDex.RemoveIf(isUnknownSpecies);
    user.bag.itemDatas.RemoveIf([&](const auto& item) { return !assets.IsItemsAsset(item.id); });
    user.bag.equipmentDatas.RemoveIf([&](const auto& piece) { return !assets.IsEquipmentAsset(piece.id); });
    std::erase_if(user.bag.badges, [&](int id) { return !assets.IsBadgesAsset(id); });
}

void KeepPlayable(UserDataRuntime& user, const AssetsSO& assets) {
    if (user.HasOldInit() && !assets.IsEquipmentAsset(user.currentSkinID)) user.currentSkinID = user.defaultSkinID;
    if (user.hasInit && user.unlockedMonsters.empty()) {
        const bool isStarterKnown = assets.IsMonsterAsset(user.firstMonsterFollow);
        user.AddMonster(isStarterKnown ? user.firstMonsterFollow : UserDataRuntime::WATER_STARTER, 0, true);
    }
}

}  // namespace

void VerifyUserRuntimeData(UserDataRuntime& user) {
    const AssetsSO& assets = *AssetsSO::Instance();
    RemoveUnknown(user, assets);
    KeepPlayable(user, assets);
}

}  // namespace vx
