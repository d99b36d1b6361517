#pragma once

#include "core/template/SingletonSO.h"
#include "engine/assets/Asset.h"

namespace vx {

class BreakableChestDatasSO;
class DiggingDataSO;
class FishingDatasSO;
class NewSkillDataSO;
class RPSDataSO;
class ShopDatasSO;
class ShopItemDataSO;
class SkillDataAssetsSO;
class SkillDataSO;
class UserMonsterPassiveSkillDataRuntime;

/// The way to the game's tuning. Each registry is loaded on first use.
class DatasSO : public SingletonSO<DatasSO> {
public:
    Asset<FishingDatasSO> fishingDatasSO;
    Asset<DiggingDataSO> diggingDataSO;
    Asset<RPSDataSO> rpsDataSO;
    Asset<ShopDatasSO> shopDatasSO;
    Asset<BreakableChestDatasSO> breakableChestDatasSO;
    Asset<SkillDataAssetsSO> skillDataAssetsSO;
    Asset<NewSkillDataSO> newSkillDataSO;

    void Describe(Fields& f) override;

    /// Both throw for an unknown id.
    const ShopItemDataSO& GetShopItemDataSO(int id) const;
    const UserMonsterPassiveSkillDataRuntime& GetPassiveSkillDataRuntime(int id) const;
    /// The first skill with that id, or null.
    const SkillDataSO* GetSkillAsset(int id) const;
};

}  // namespace vx
