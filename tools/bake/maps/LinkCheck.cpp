/*
 * Checks a registry of maps for links that lead nowhere or only one way. Worlds are checked first
 * and gather the rooms that their doors enter; the rooms are then compared with that set and
 * checked floor by floor. World layouts are kept once read, since links come back to them, while
 * indoor floors are read anew at each use.
 */
#include <set>

#include "bake/Rule.h"
#include "core/data/TextKey.h"
#include "engine/fields/Fields.h"
#include "map/format/MapLayoutDataConfig.h"
#include "map/format/WorldTextAssetsSO.h"

namespace vx::bake {
namespace {

using Areas = std::vector<SpecialAreaDataConfig>;
using enum SpecialAreaType;

/// Whether there is an area of that type, and with that value if one is named.
bool Has(const Areas& areas, SpecialAreaType type, int SpecialAreaDataConfig::*member = nullptr, int value = 0) {
    // Without a member pointer the type alone decides, and `value` is ignored.
    return std::ranges::any_of(
        areas, [&](const auto& area) { return area.specialArenaType == type && (!member || area.*member == value); });
}

/// Every way from one map into another must exist and have its way back.
class LinkCheck {
public:
    explicit LinkCheck(const WorldTextAssetsSO& registry) : _registry(registry) {}

    void Run() {
        // World 0 has three start maps, each checked as world 0, so the loop over the other worlds
        // begins at 1.
        for (const auto* variant : {&_registry.plantStartMap, &_registry.fireStartMap, &_registry.waterStartMap})
            CheckWorld(0, *variant);
        for (int world = 1; world < std::ssize(_registry.worldTextAssetDatas); ++world)
            CheckWorld(world, WorldFile(world));
        for (int room = 0; room < std::ssize(_registry.indoorTextAssetDatas); ++room) {
            const IndoorTextAsset& entry = _registry.indoorTextAssetDatas[room];
            // Holds only after all worlds are checked, as CheckWorld fills this set.
            Expect(_enteredRooms.contains(room), "no door leads into room {}, {}", room, entry.indoorName);
            for (int floor = 0; floor < std::ssize(entry.indoorLayerTextAssets); ++floor) {
                At(entry.indoorLayerTextAssets[floor].Id(), [&] { CheckFloor(room, floor); });
            }
        }
    }

private:
    const Asset<TextAsset>& WorldFile(int world) const {
        // A link back to world 0 is looked up in the plant variant.
        return world == 0 ? _registry.plantStartMap : _registry.WorldLayout(world, 0);
    }

    const MapLayoutDataConfig& Read(const Asset<TextAsset>& file) {
        // CheckWorld loops over one layout while reading others, so the references given out must
        // survive insertion, as those into a std::map do. The right side is evaluated first, so a
        // layout that fails to read leaves no empty entry.
        if (!_worlds.contains(file.Id())) _worlds[file.Id()] = ReadMapLayout(*file);
        return _worlds[file.Id()];
    }

    Areas AreasOf(int room, int floor) const {
        return ReadIndoorLayout(*_registry.FloorLayout(room, floor)).specialAreaDatas;
    }

    /// Each NPC fights in an arena that exists, and a person's name has its text.
    void CheckNpcs(const std::vector<NPCDataConfig>& npcs) const {
        for (const NPCDataConfig& npc : npcs) {
            At(fmt::format("NPC {}", npc.id), [&] {
                // The result is dropped because the lookup itself is the check.
                _registry.ArenaLayout(npc.npcDataConfig.arena_id);
                if (!npc.npcDataConfig.name.empty()) ExpectText(npc.npcDataConfig.name);
            });
        }
    }

    void CheckWorld(int world, const Asset<TextAsset>& file) {
        At(file.Id(), [&] {
            // Kept for each file, not for the whole run, so that the three start maps may each
            // have a door into the same room.
            std::set<int> rooms;
            for (const SpecialAreaDataConfig& area : Read(file).specialAreaDatas) {
                const SpecialAreaType type = area.specialArenaType;
                const int target = area.value1;
                Expect(type != MoveOutdoor && type != MoveIndoorLayer && type != MoveIndoorElevator,
                       "{} belongs indoors", EnumName(type));
                if (type == Running) {
                    // If world 2 has a Running area with value1 5, world 5 needs a Running area
                    // with value1 2.
                    Expect(
                        Has(Read(WorldFile(target)).specialAreaDatas, Running, &SpecialAreaDataConfig::value1, world),
                        "world {} has no way back", target);
                } else if (type == MoveIndoor) {
                    Expect(rooms.insert(target).second, "two doors lead into room {}", target);
                    // For a door, value1 is the room and value3 the floor it opens on; that very
                    // floor must have the exit.
                    Expect(Has(AreasOf(target, area.value3), MoveOutdoor), "room {} has no exit on floor {}", target,
                           area.value3);
                }
            }
            _enteredRooms.merge(rooms);
            CheckNpcs(Read(file).npcDatas);
        });
    }

    void CheckFloor(int room, int floor) const {
        const IndoorLayoutDataConfig layout = ReadIndoorLayout(*_registry.FloorLayout(room, floor));
        const bool hasElevator = Has(layout.specialAreaDatas, MoveIndoorElevator);
        // Comparing each floor with floor 0 makes them all agree: either every floor has an
        // elevator or none has.
        Expect(hasElevator == Has(AreasOf(room, 0), MoveIndoorElevator), "an elevator must stop on every floor");
        for (const SpecialAreaDataConfig& area : layout.specialAreaDatas) {
            const SpecialAreaType type = area.specialArenaType;
            Expect(type != Running && type != MoveIndoor && type != Fishing && type != Surfing, "{} belongs outdoors",
                   EnumName(type));
            if (type != MoveIndoorLayer) continue;
            // Stairs on floor 1 with value3 2 need stairs on floor 2 with value3 1. The distance
            // is tested first, so only a floor numbered next to this one is read.
            Expect(std::abs(area.value3 - floor) == 1 &&
                       Has(AreasOf(room, area.value3), type, &SpecialAreaDataConfig::value3, floor),
                   "the stairs to floor {} have no counterpart on a neighbouring floor", area.value3);
        }
        CheckNpcs(layout.npcDatas);
    }

    const WorldTextAssetsSO& _registry;
    std::map<std::string, MapLayoutDataConfig> _worlds;
    std::set<int> _enteredRooms;
};

void CheckLinks(const std::string& id) {
    // Other kinds of asset share the file ending; the cast gives null for them and they are passed
    // over.
    const auto* registry = dynamic_cast<const WorldTextAssetsSO*>(Asset<DataAsset>(id).Get());
    if (registry && !registry->worldTextAssetDatas.empty()) LinkCheck(*registry).Run();
}

// The initialiser is run for its side effect, which adds the check at start-up.
const bool registered = AddCheck({".asset", CheckLinks});

}  // namespace
}  // namespace vx::bake
