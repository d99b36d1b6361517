/*
 * Walks the main quests step by step and fails where a step needs something that the maps, shops
 * or map screen do not offer. Run carries two facts along, whether the character creation has
 * happened and the farthest world named so far, and the checks for the rod and the teleport point
 * depend on the latter. Steps must therefore be visited in story order. CheckStory starts the walk
 * for an asset that is a story.
 */
#include <set>

#include "bake/Rule.h"
#include "core/data/AssetsSO.h"
#include "core/data/DatasSO.h"
#include "core/data/GUIAssetSO.h"
#include "core/data/ShopDatasSO.h"
#include "core/data/TextAssetsSO.h"
#include "engine/fields/Fields.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"
#include "map/screens/MapPanel.h"
#include "map/screens/MapPoints.h"
#include "map/screens/MapScreen.h"
#include "quest/driver/QuestDataAssetSO.h"
#include "quest/driver/QuestItemDataAssetSO.h"
#include "quest/steps/IntroCreateCharacterQuestStep.h"
#include "quest/steps/Quest13FishingStep.h"
#include "quest/steps/Quest16LearnTPStep.h"

namespace vx::bake {
namespace {

constexpr int ROD = 0;

/// What the story asks of the maps and shops around it, which no one file can tell.
class StoryCheck {
public:
    explicit StoryCheck(const QuestDataAssetSO& story) : _story(story) {}

    void Run() {
        // A story made to reach later steps may leave the creation out.
        bool created = !HasCreation();
        // Never goes down: after steps in worlds 0, 2 and 1 it is still 2.
        int farthestWorld = 0;
        for (int quest = 0; quest < _story.TotalMainQuest(); ++quest) {
            const auto& steps = _story.mainQuests[quest]->questStepDataConfigs;
            for (int stepId = 0; stepId < std::ssize(steps); ++stepId) {
                const BaseQuestStep& step = steps[stepId].assetReference.Prototype();
                At(fmt::format("quest {} step {}", quest, stepId), [&] {
                    // Until the creation is over there is no map to show a group in.
                    if (!created) ExpectNoGroups(step);
                    // Set after the check above, so the creation step itself may not show groups
                    // either.
                    created |= dynamic_cast<const IntroCreateCharacterQuestStep*>(&step) != nullptr;
                    // Comes before the two checks below, so that they count the world of the step
                    // itself.
                    farthestWorld = std::max(farthestWorld, FarthestWorld(step));
                    // The rod runs out, and the fishing step cannot end without one.
                    if (dynamic_cast<const Quest13FishingStep*>(&step)) ExpectRodSoldUpTo(farthestWorld);
                    // The lesson teaches with the last teleport point of the map of the world it is in.
                    if (dynamic_cast<const Quest16LearnTPStep*>(&step)) ExpectTeleportPointIn(farthestWorld);
                });
            }
        }
    }

private:
    bool HasCreation() const {
        return std::ranges::any_of(_story.mainQuests, [](const Asset<QuestItemDataAssetSO>& quest) {
            return std::ranges::any_of(quest->questStepDataConfigs, [](const QuestStepAsset& config) {
                return dynamic_cast<const IntroCreateCharacterQuestStep*>(&config.assetReference.Prototype());
            });
        });
    }

    static void ExpectNoGroups(const BaseQuestStep& step) {
        // Both kinds of group have to be empty in every stage, not just in the first.
        for (const QuestStepComponent& stage : step.progressComponents) {
            Expect(stage.customComponents.empty() && stage.worldComponents.empty(),
                   "a step before the creation is over can show nothing in a map: it brings its own canvas");
        }
    }

    static int FarthestWorld(const BaseQuestStep& step) {
        // A step that names no world gives 0, which cannot lower the maximum kept by Run.
        int world = 0;
        for (const QuestStepComponent& stage : step.progressComponents) {
            for (const QuestStepCustomComponent& group : stage.customComponents)
                world = std::max(world, group.targetWorldID);
        }
        return world;
    }

    /// A shopkeeper in a world that the story has reached by then, or in a room of one, sells the rod for coins.
    static void ExpectRodSoldUpTo(int lastWorld) {
        const WorldTextAssetsSO& maps = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
        // Keys of the shops found, each once, however many shopkeepers share it.
        std::set<int> shops;
        const auto addShops = [&](const std::vector<NPCDataConfig>& npcs) {
            for (const NPCDataConfig& npc : npcs) {
                if (npc.miniGame == NPCMiniGame::Shop) shops.insert(npc.miniGameKey);
            }
        };
        // Stops at the first world that has no maps, even when lastWorld is higher. With a
        // lastWorld of 2, worlds 0, 1 and 2 are searched.
        for (int world = 0; world <= lastWorld && maps.HasWorld(world); ++world) {
            const MapLayoutDataConfig layout = ReadMapLayout(*maps.WorldLayout(world, 0));
            addShops(layout.npcDatas);
            for (const SpecialAreaDataConfig& door : layout.specialAreaDatas) {
                // For a door that leads indoors, value1 is the key of the building's floors. Other
                // special areas are passed over, so their value1 is never looked up as a building.
                if (door.specialArenaType != SpecialAreaType::MoveIndoor) continue;
                // Floors are numbered from 0 without gaps, and the first missing one ends the
                // search. Doors inside a building are not followed.
                for (int floor = 0; maps.HasFloor(door.value1, floor); ++floor)
                    addShops(ReadIndoorLayout(*maps.FloorLayout(door.value1, floor)).npcDatas);
            }
        }
        const auto& byKey = DatasSO::Instance()->shopDatasSO->dictionaryShopItemDataSO;
        const bool sold = std::ranges::any_of(shops, [&](int key) {
            const auto shop = byKey.find(key);
            // A shopkeeper whose key has no shop data just does not count as a seller; the check
            // fails only if no other shop has the rod.
            if (shop == byKey.end() || !shop->second) return false;
            return std::ranges::any_of(shop->second->shopItemListDataConfigs, [](const ShopItemListDataConfig& shelf) {
                // The type stands on the shelf and the number on the offer. Both must match, as
                // the number 0 means the rod among equipment only, and an offer for another
                // payment does not count.
                return shelf.bagAssetType == BagAssetType::Equipment &&
                       std::ranges::any_of(shelf.shopItemDataConfigs, [](const ShopItemDataConfig& offer) {
                           return offer.assetID == ROD && offer.paymentType == PaymentType::Coin;
                       });
            });
        });
        Expect(sold, "no shopkeeper in worlds 0 to {} sells the rod (equipment {}) for coins", lastWorld, ROD);
    }

    static void ExpectTeleportPointIn(int world) {
        const MapScreen& screen =
            AssetsSO::Instance()->guiAssetSO->mapScreen.screenAsset->GetObject().Require<MapScreen>();
        // Covers a world past the end of the list as well as an empty entry in it, since the next
        // line goes through the panel.
        Expect(world < std::ssize(screen.panelMaps) && screen.panelMaps[world],
               "the map screen has no panel for world {}", world);
        const MinimapTeleport* point = screen.panelMaps[world]->GetFirstMinimapTeleport();
        Expect(point != nullptr, "the map of world {} has no teleport point to teach with", world);
        const WorldTextAssetsSO& maps = *AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO;
        // The layout is read for each of these starters, and the waypoint must be in all three.
        // One layout without it fails the check, even if the other two have it.
        for (int starter : {2, 10, 16}) {
            // Waypoints and map points are matched by id alone; their positions are not compared.
            const auto& waypoints = ReadMapLayout(*maps.WorldLayout(world, starter)).tpWaypointDatas;
            Expect(
                std::ranges::any_of(waypoints, [&](const auto& waypoint) { return waypoint.id == point->teleportID; }),
                "the teleport point {} on the map of world {} has no waypoint in its layout", point->teleportID, world);
        }
    }

    // Held by reference, so the story must outlive the check. CheckStory runs it at once, while
    // the asset is at hand.
    const QuestDataAssetSO& _story;
};

void CheckStory(const std::string& id) {
    // Assets of other kinds give null in the cast and pass without a check.
    if (const auto* story = dynamic_cast<const QuestDataAssetSO*>(Asset<DataAsset>(id).Get())) StoryCheck(*story).Run();
}

const bool registered = AddCheck({".asset", CheckStory});

}  // namespace
}  // namespace vx::bake
