/*
 * Ties each registry to its name in the data, checks that the essential ones are filled, and finds
 * single assets by id. The getters share one path: they reach through a registry handle, which
 * loads it on first use, and pass its container, the id and a label for the kind of asset to
 * Lookup. GetPlayerPrefab and GetMonsterPrefab build on another getter, so they fail for the same
 * ids as it does.
 */
#include "core/data/AssetsSO.h"

#include "core/data/AvatarAssetSO.h"
#include "core/data/GUIAssetSO.h"
#include "core/data/Lookup.h"
#include "core/data/NPCNamePanelDataAssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/services/AudioAssetSO.h"
#include "core/services/FontAssetSO.h"
#include "engine/fields/Fields.h"
#include "map/format/IndoorLayoutAssetSO.h"
#include "map/format/InteracableAssetsSO.h"
#include "map/format/MapLayoutAssetSO.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "quest/driver/QuestDataAssetSO.h"

namespace vx {

VX_REGISTER(AssetsSO);

void AssetsSO::Describe(Fields& f) {
    f.Require("guiAssetSO", guiAssetSO);
    f.Require("avatarAssetSO", avatarAssetSO);
    f.Add("npcNamePanelDataAssetsSO", npcNamePanelDataAssetsSO);
    f.Require("viewAssetSO", viewAssetSO);
    f.Require("skinColorAssetSO", skinColorAssetSO);
    f.Require("npcAssetSO", npcAssetSO);
    f.Require("monsterAssetSO", monsterAssetSO);
    f.Require("mapLayoutAssetSO", mapLayoutAssetSO);
    f.Require("indoorLayoutAssetSO", indoorLayoutAssetSO);
    f.Require("interacableAssetsSO", interacableAssetsSO);
    f.Add("monsterRaceAssetSO", monsterRaceAssetSO);
    f.Require("itemAssetSO", itemAssetSO);
    f.Require("equipmentAssetSO", equipmentAssetSO);
    f.Require("badgeAssetSO", badgeAssetSO);
    f.Add("questDataAssetSO", questDataAssetSO);
    f.Require("currencyAssetSO", currencyAssetSO);
    f.Require("textAssetsSO", textAssetsSO);
    f.Require("fontAssetSO", fontAssetSO);
    f.Require("localizationUnlockTP", localizationUnlockTP);
    // The quoted name is the key that ties a field to its data, so its spelling has to match the
    // data exactly, here and in the other entries.
    f.Require("localizationNotEnoguhGold", localizationNotEnoguhGold);
    f.Require("localizationNotEnoughDiamond", localizationNotEnoughDiamond);
    f.Require("localizationCantFishing", localizationCantFishing);
    f.Require("localizationCantSurfing", localizationCantSurfing);
    f.Require("localizationCantBreaking", localizationCantBreaking);
    f.Require("localizationExcavate", localizationExcavate);
    f.Require("localizationIsExcavating", localizationIsExcavating);
    f.Require("localizationClaimIn", localizationClaimIn);
    f.Require("localizationUnClaim", localizationUnClaim);
    f.Require("sparelVehicle", sparelVehicle);
    f.Require("generationAssetSO", generationAssetSO);
    f.Require("audioAssetSO", audioAssetSO);
}

void AssetsSO::ExpectComplete() const {
    // Comes first because the lines below reach through handles that are filled from this
    // registry.
    Expect(!IsMissing(), "the game data has no registry '{}'", ResourcePath());
    // Reaching through the handle loads the registry, so the line tests both that it can be read
    // and that it has entries. One entry is enough to pass.
    Expect(!monsterAssetSO->dictionaryMonsterAsset.empty(), "the creature registry is empty");
    Expect(!itemAssetSO->dictionaryItemAsset.empty(), "the item registry is empty");
    Expect(!equipmentAssetSO->dictionaryEquipmentAsset.empty(), "the equipment registry is empty");
    Expect(GetBadgesAssetCount() > 0, "the badge registry is empty");
}

const SkinColorAsset& AssetsSO::GetSkinAsset(int id) const {
    return Lookup(skinColorAssetSO->skinColorAssets, id, "skin colour");
}

const NPCAsset& AssetsSO::GetNPCAsset(int id) const {
    return Lookup(npcAssetSO->dictionaryNPCAsset, id, "NPC model");
}

// Gift boxes are found in the view registry by their own ids, separate from the box items in the
// item registry.
const Template<GiftBoxController>& AssetsSO::GetGiftBoxController(int id) const {
    return Lookup(viewAssetSO->giftBoxControllers, id, "gift box");
}

const GenerationAsset& AssetsSO::GetGenerationAsset(int id) const {
    return Lookup(generationAssetSO->genAssets, id, "card look");
}

const BadgesAsset& AssetsSO::GetBadgesAsset(int id) const {
    return Lookup(badgeAssetSO->badgesAssets, id, "badge");
}

const EquipmentAsset& AssetsSO::GetEquipmentAsset(int id) const {
    return Lookup(equipmentAssetSO->dictionaryEquipmentAsset, id, "equipment");
}

// Returned by value, because the typed template is created here from the equipment's prefab and a
// reference to it would dangle.
Template<PlayerController> AssetsSO::GetPlayerPrefab(int id) const {
    return Template<PlayerController>(GetEquipmentAsset(id).prefab);
}

const ItemAsset& AssetsSO::GetItemAsset(int id) const {
    return Lookup(itemAssetSO->dictionaryItemAsset, id, "item");
}

const MonsterAsset& AssetsSO::GetMonsterAsset(int id) const {
    return Lookup(monsterAssetSO->dictionaryMonsterAsset, id, "species");
}

// Two lookups in a row: first the species, then the stage within it. Either can fail, so a valid
// species id is not enough.
const Template<MonsterController>& AssetsSO::GetMonsterPrefab(int id, int stage) const {
    return Lookup(GetMonsterAsset(id).monsters, stage, "evolution stage");
}

}  // namespace vx
