/*
 * Gives the rest of the game one place to reach its asset registries and to ask about ids. Callers
 * either go through a public handle directly or use the Is and Get methods, which answer for one
 * id. The Is methods for a type build on the membership test of the same registry, so they can be
 * asked about an unknown id, while the Get methods expect a known one. A new registry needs a
 * handle here and an entry in Describe.
 */
#pragma once

#include "core/data/BadgeAssetSO.h"
#include "core/data/BagAssetType.h"
#include "core/data/CurrencyAssetSO.h"
#include "core/data/EquipmentAssetSO.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/ItemAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/NPCAssetSO.h"
#include "core/data/SkinColorAssetSO.h"
#include "core/services/LocalizationData.h"
#include "core/template/SingletonSO.h"

namespace vx {

// Declarations are enough for types that appear here just as template arguments. Registries whose
// members the inline methods below read need their full headers above, and a caller that reaches
// into one of these has to include its header itself.
class AudioAssetSO;
class AvatarAssetSO;
class FontAssetSO;
class GiftBoxController;
class GUIAssetSO;
class IndoorLayoutAssetSO;
class InteracableAssetsSO;
class MapLayoutAssetSO;
class MonsterRaceAssetSO;
class NPCNamePanelDataAssetsSO;
class PlayerController;
class QuestDataAssetSO;
class TextAssetsSO;
class ViewAssetSO;

/// The way to everything that is seen and heard. Each registry is loaded on first use.
/// A Get throws for an id that its registry lacks; an Is answers false, so ask it first about an id from elsewhere.
class AssetsSO : public SingletonSO<AssetsSO> {
public:
    // The handles are public because some callers read a registry directly, as the versus panel
    // does with viewAssetSO->characterViewRender.
    Asset<GUIAssetSO> guiAssetSO;
    Asset<AvatarAssetSO> avatarAssetSO;
    Asset<NPCNamePanelDataAssetsSO> npcNamePanelDataAssetsSO;
    Asset<ViewAssetSO> viewAssetSO;
    Asset<SkinColorAssetSO> skinColorAssetSO;
    Asset<NPCAssetSO> npcAssetSO;
    Asset<MonsterAssetSO> monsterAssetSO;
    Asset<MapLayoutAssetSO> mapLayoutAssetSO;
    Asset<IndoorLayoutAssetSO> indoorLayoutAssetSO;
    Asset<InteracableAssetsSO> interacableAssetsSO;
    Asset<MonsterRaceAssetSO> monsterRaceAssetSO;
    Asset<ItemAssetSO> itemAssetSO;
    Asset<EquipmentAssetSO> equipmentAssetSO;
    Asset<BadgeAssetSO> badgeAssetSO;
    Asset<QuestDataAssetSO> questDataAssetSO;
    Asset<CurrencyAssetSO> currencyAssetSO;
    Asset<TextAssetsSO> textAssetsSO;
    Asset<FontAssetSO> fontAssetSO;
    // From here to localizationUnClaim each handle leads to a single text, not to a registry
    // searched by id.
    Asset<LocalizationData> localizationUnlockTP;
    Asset<LocalizationData> localizationNotEnoguhGold;
    Asset<LocalizationData> localizationNotEnoughDiamond;
    Asset<LocalizationData> localizationCantFishing;
    Asset<LocalizationData> localizationCantSurfing;
    Asset<LocalizationData> localizationCantBreaking;
    Asset<LocalizationData> localizationExcavate;
    Asset<LocalizationData> localizationIsExcavating;
    Asset<LocalizationData> localizationClaimIn;
    Asset<LocalizationData> localizationUnClaim;
    /// The surf board.
    Template<> sparelVehicle;
    Asset<GenerationAssetSO> generationAssetSO;
    Asset<AudioAssetSO> audioAssetSO;

    void Describe(Fields& f) override;
    /// Throws unless every registry that saves are verified against can be read and has entries.
    void ExpectComplete() const;

    const SkinColorAsset& GetSkinAsset(int id) const;
    // The currencies are fixed fields of their registry, so these three getters take no id and
    // have no lookup that could miss.
    const CurrencyAsset& GetFoodCurrencyAsset() const { return currencyAssetSO->foodCurrency; }
    const CurrencyAsset& GetCoinCurrencyAsset() const { return currencyAssetSO->coinCurrency; }
    const CurrencyAsset& GetDiamondCurrencyAsset() const { return currencyAssetSO->diamondCurrency; }
    const NPCAsset& GetNPCAsset(int id) const;
    const Template<GiftBoxController>& GetGiftBoxController(int id) const;

    // The size is cast to int so that it can be compared with the signed ids used throughout.
    int GetGenerationAssetCount() const { return static_cast<int>(generationAssetSO->genAssets.size()); }
    /// By element.
    const GenerationAsset& GetGenerationAsset(int id) const;

    int GetBadgesAssetCount() const { return static_cast<int>(badgeAssetSO->badgesAssets.size()); }
    // Badge ids are positions in a list: with 8 badges, 0 and 7 pass while -1 and 8 do not.
    bool IsBadgesAsset(int id) const { return id >= 0 && id < GetBadgesAssetCount(); }
    const BadgesAsset& GetBadgesAsset(int id) const;

    // Equipment ids are dictionary keys, so they may have gaps and a count could not serve as
    // their upper bound.
    bool IsEquipmentAsset(int id) const { return equipmentAssetSO->dictionaryEquipmentAsset.contains(id); }
    // An asset has one type, so at most one of these four tests is true for an id; for an unknown
    // id all four are false.
    bool IsHatItem(int id) const { return IsOfType(id, EquipmentType::Hat); }
    bool IsSkinItem(int id) const { return IsOfType(id, EquipmentType::Skin); }
    bool IsRodItem(int id) const { return IsOfType(id, EquipmentType::Rod); }
    bool IsVehicleItem(int id) const { return IsOfType(id, EquipmentType::Vehicle); }
    const EquipmentAsset& GetEquipmentAsset(int id) const;
    /// The body that wears a skin.
    Template<PlayerController> GetPlayerPrefab(int id) const;

    // Items and equipment are separate registries, so the answer for a number here says nothing
    // about the same number as equipment.
    bool IsItemsAsset(int id) const { return itemAssetSO->dictionaryItemAsset.contains(id); }
    bool IsBoxItem(int id) const { return IsOfType(id, ItemType::Box); }
    bool IsBallItem(int id) const { return IsOfType(id, ItemType::Ball); }
    bool IsEggItem(int id) const { return IsOfType(id, ItemType::Egg); }
    // Fragments have a type of their own, so IsEggItem is false for them.
    bool IsEggSharpItem(int id) const { return IsOfType(id, ItemType::EggFragment); }
    const ItemAsset& GetItemAsset(int id) const;

    // Covers the species id only; it does not tell whether a given evolution stage exists for
    // GetMonsterPrefab.
    bool IsMonsterAsset(int id) const { return monsterAssetSO->dictionaryMonsterAsset.contains(id); }
    const MonsterAsset& GetMonsterAsset(int id) const;
    const Template<MonsterController>& GetMonsterPrefab(int id, int stage) const;

private:
    bool IsOfType(int id, EquipmentType type) const {
        // The membership test has to stand first: && stops there for an unknown id, for which
        // GetEquipmentAsset would throw.
        return IsEquipmentAsset(id) && GetEquipmentAsset(id).type == type;
    }
    // The enum of the second argument selects the overload and with it the registry:
    // ItemType::Ball searches the items, EquipmentType::Hat the equipment.
    bool IsOfType(int id, ItemType type) const { return IsItemsAsset(id) && GetItemAsset(id).type == type; }
};

}  // namespace vx
