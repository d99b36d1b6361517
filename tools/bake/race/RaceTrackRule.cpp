/*
 * Bakes each race track source into a text asset, then checks the baked track against the race
 * registry. BakeTrack judges what the source shows by itself: that it has racers and a sensible
 * switch delay. CheckTrack reads the baked bytes back and follows their keys and indices through
 * AssetsSO to the racers, pieces and obstacles. It gathers what the racers can do first and then
 * holds the track's surfaces and obstacles against that.
 */
#include <set>

#include "bake/Rule.h"
#include "bake/tables/Table.h"
#include "core/data/AssetsSO.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/ElementalSO.h"
#include "minigames/race/FinishModuleRace.h"
#include "minigames/race/LevelRaceData.h"
#include "minigames/race/ModuleMonster.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MoveableEnviromentTrigger.h"

namespace vx::bake {

namespace {

constexpr std::string_view TRACKS = "race/tracks/";
constexpr std::string_view GROUND = "ground";

void BakeTrack(Job& job) {
    const auto level = ReadSource<LevelRaceData>(job, job.Source());
    Expect(!level.monsterRaces.empty(), "a track needs racers");
    // Both ends may be equal, which gives a fixed delay: 2 and 2 pass, 3 and 2 are refused.
    Expect(level.aiSwitchTimeInterval.x >= 0 && level.aiSwitchTimeInterval.x <= level.aiSwitchTimeInterval.y,
           "the switch delay runs from x up to y seconds");
    job.Write(job.Id() + std::string(TextAsset::EXTENSION), LevelRaceData::Write(level));
}

// Looks through the whole object tree of the piece's prototype. A piece without triggers gives an
// empty set, so merging it adds no demand.
std::set<MoveableEnviromentType> SurfacesOf(const Template<ModuleRace>& piece) {
    std::set<MoveableEnviromentType> surfaces;
    for (const MoveableEnviromentTrigger* trigger :
         piece.Prototype().GetObject().GetAllInChildren<MoveableEnviromentTrigger>()) {
        surfaces.insert(trigger->moveableSurface);
    }
    return surfaces;
}

// A lane gets stuck for good when the side has no racer for a surface of the track, or none that beats an obstacle:
// a walker, a racer for every surface and an element for every obstacle make every track winnable by switching.
void CheckTrack(const std::string& id) {
    // The check is registered for a suffix that the baked tables share, so the id's prefix picks
    // out the tracks.
    if (!id.starts_with(TRACKS)) return;
    const LevelRaceData level = LevelRaceData::Read(Asset<TextAsset>(id)->bytes);
    const MonsterRaceAssetSO& registry = *AssetsSO::Instance()->monsterRaceAssetSO;
    const auto set = registry.moduleRaceDictionary.find(level.mapRaceType);
    Expect(set != registry.moduleRaceDictionary.end(), "no module set for map type {}",
           static_cast<int>(level.mapRaceType));

    std::set<MonsterRaceKind> kinds;
    std::vector<const ElementalSO*> elements;
    for (const int race : level.monsterRaces) {
        // A racer is an index into the registry's list, so the range is tested before the list is
        // read: with 5 racers, 0 to 4 pass.
        Expect(race >= 0 && race < std::ssize(registry.monsterRaceList), "no racer {} in the race registry", race);
        const BaseMonsterRaceController& racer = registry.monsterRaceList[race]->MonsterRacePrefab.Prototype();
        kinds.insert(racer.Kind());
        // This may be null for a racer without an element; the obstacle test below skips such
        // entries.
        elements.push_back(racer.elementalSO.Get());
    }
    Expect(kinds.contains(MonsterRaceKind::Walk), "every track needs a walker, which starts on the ground");
    // Between two pieces that each need their own racer the switch cool-down must have time to run out.
    for (std::size_t i = 1; i < level.moduleRaceDatas.size(); ++i) {
        // One of each pair must be ground, so two equal pieces in a row are refused too unless
        // they are ground. A track of one piece or none has no pair to test.
        Expect(level.moduleRaceDatas[i - 1].key == GROUND || level.moduleRaceDatas[i].key == GROUND,
               "\"{}\" follows \"{}\" with no ground between them", level.moduleRaceDatas[i].key,
               level.moduleRaceDatas[i - 1].key);
    }

    // The start and finish pieces come from the module set and not from the track's own list, so
    // their surfaces are added separately.
    std::set<MoveableEnviromentType> surfaces = SurfacesOf(set->second->startModule);
    surfaces.merge(SurfacesOf(Template<ModuleRace>(set->second->finishModule)));
    for (const ModuleRaceData& module : level.moduleRaceDatas) {
        const auto piece = set->second->moduleRaceDictionary.find(module.key);
        Expect(piece != set->second->moduleRaceDictionary.end(), "no track piece \"{}\"", module.key);
        surfaces.merge(SurfacesOf(piece->second));
    }
    for (const MoveableEnviromentType surface : surfaces) {
        const MonsterRaceKind kind = BaseMonsterRaceController::KindFor(surface);
        // A surface whose kind is None asks for no particular racer.
        Expect(kind == MonsterRaceKind::None || kinds.contains(kind), "no racer for the surface {} of the track",
               static_cast<int>(surface));
    }
    for (const ModuleMonsterData& monster : level.moduleMonsterDatas) {
        const auto obstacle = registry.moduleMonsterDictionary.find(monster.key);
        Expect(obstacle != registry.moduleMonsterDictionary.end(), "no obstacle \"{}\"", monster.key);
        const ElementalSO* element = obstacle->second.Prototype().elementSO.Get();
        // One racer that beats the obstacle is enough, whichever place it has in the team.
        Expect(std::ranges::any_of(elements,
                                   [element](const ElementalSO* own) { return own && own->IsDefeatElement(element); }),
               "no racer beats the obstacle \"{}\"", monster.key);
    }
}

const bool registered = AddRule({.suffix = ".race.json",
                                 .bake = BakeTrack,
                                 .code = {"tools/bake/race", "src/minigames/race/LevelRaceData.cpp"}}) &&
                        AddCheck({".bytes", CheckTrack});

}  // namespace

}  // namespace vx::bake
