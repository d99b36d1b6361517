#include "core/save/SaveVerification.h"

#include "base/Error.h"
#include "core/data/AssetsSO.h"
#include "core/data/MonsterDataConfig.h"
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

int FirstSkinFor(bool isMale, const AssetsSO& assets) {
    const EquipmentGender otherGender = isMale ? EquipmentGender::Girl : EquipmentGender::Boy;
    for (const auto& [id, piece] : assets.equipmentAssetSO->dictionaryEquipmentAsset) {
        if (piece.type == EquipmentType::Skin && piece.gender != otherGender) return id;
    }
    Fail("the equipment registry has no skin for the player");
}

/// The player's body cannot be built from an unknown skin or colour, and a removed piece must not stay equipped.
void RepairLook(UserDataRuntime& user, const AssetsSO& assets) {
    if (user.hasInit || user.HasOldInit()) {
        if (!assets.IsSkinItem(user.defaultSkinID)) user.defaultSkinID = FirstSkinFor(user.isMale, assets);
        if (!assets.IsSkinItem(user.currentSkinID)) user.currentSkinID = user.defaultSkinID;
    }
    const auto colorCount = std::ssize(assets.skinColorAssetSO->skinColorAssets);
    if (user.currentColorID < 0 || user.currentColorID >= colorCount) user.currentColorID = 0;
    if (!assets.IsHatItem(user.currentHatID)) user.currentHatID = UserDataRuntime::NONE;
    if (!assets.IsRodItem(user.currentRodID)) user.currentRodID = UserDataRuntime::NONE;
    if (!assets.IsVehicleItem(user.currentVehicleID)) user.currentVehicleID = UserDataRuntime::NONE;
}

/// A creature has no stats at a level outside the table, and the overworld needs one to follow the player.
void RepairCreatures(UserDataRuntime& user, const AssetsSO& assets) {
    for (const auto& monster : user.unlockedMonsters) {
        monster->level = std::clamp(monster->level, 0, MonsterDataConfig::LEVEL_COUNT - 1);
    }
    if (user.hasInit && user.unlockedMonsters.empty()) {
        const bool isStarterKnown = assets.IsMonsterAsset(user.firstMonsterFollow);
        user.AddMonster(isStarterKnown ? user.firstMonsterFollow : UserDataRuntime::WATER_STARTER, 0, true);
    }
}

/// The story counts up from its first quest, so a current one below it is damage: the story goes on after the last
/// quest that the record holds as completed.
void RepairStory(UserQuestDataRuntime& story) {
    if (story.currentMainQuestID >= 0) return;
    int next = 0;
    for (const auto& quest : story.listMainQuestDataCompleteRuntime) {
        if (quest->isCompleted) next = std::max(next, quest->questId + 1);
    }
    story.currentMainQuestID = next;
}

}  // namespace

void VerifyUserRuntimeData(UserDataRuntime& user) {
    const AssetsSO& assets = *AssetsSO::Instance();
    RemoveUnknown(user, assets);
    RepairLook(user, assets);
    RepairCreatures(user, assets);
    RepairStory(user.userQuest);
}

}  // namespace vx
