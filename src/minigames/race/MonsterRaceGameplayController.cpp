/*
 * Builds a race from a level and passes the later phases on to the parts that handle them. Init
 * must run first: it lays the track, places the obstacles, then sets up the lanes. After that most
 * calls go to the lanes alone, while OutroGame also reaches the track.
 */
#include "minigames/race/MonsterRaceGameplayController.h"

#include "engine/fields/Fields.h"
#include "minigames/race/MonsterModuleController.h"
#include "minigames/race/MonsterRaceAssetSO.h"
#include "minigames/race/MonstersRacingController.h"
#include "minigames/race/RaceModuleController.h"

namespace vx {

VX_REGISTER(MonsterRaceGameplayController);

void MonsterRaceGameplayController::Describe(Fields& f) {
    f.Require("raceModuleController", raceModuleController);
    f.Require("monsterModuleController", monsterModuleController);
    f.Require("monsterRaceController", monsterRaceController);
}

void MonsterRaceGameplayController::Init(const MonsterRaceAssetSO& registry, const LevelRaceData& level) {
    const auto it = registry.moduleRaceDictionary.find(level.mapRaceType);
    // The module set is dereferenced just below, so a map type without an entry has to be caught
    // here.
    Expect(it != registry.moduleRaceDictionary.end(), "no module set for map type {}",
           static_cast<int>(level.mapRaceType));
    // The track goes first because the lanes take its start and finish z.
    raceModuleController->Init(*it->second, level.moduleRaceDatas);
    monsterModuleController->Init(registry.moduleMonsterDictionary, level.moduleMonsterDatas);
    // Set before the lanes' Init so that the registry is already in place when it runs.
    monsterRaceController->registry = &registry;
    monsterRaceController->Init(level.monsterRaces, raceModuleController->StartPos().z,
                                raceModuleController->FinishPos().z, level.aiSwitchTimeInterval);
}

void MonsterRaceGameplayController::StartGame() {
    monsterRaceController->StartGame();
}

void MonsterRaceGameplayController::WinGame() {
    monsterRaceController->WinGame();
}

void MonsterRaceGameplayController::LoseGame() {
    monsterRaceController->LoseGame();
}

void MonsterRaceGameplayController::PauseGame() {
    monsterRaceController->PauseGame();
}

void MonsterRaceGameplayController::ReviveGame() {
    monsterRaceController->RevivePlayer();
}

void MonsterRaceGameplayController::OutroGame() {
    // The lanes finish their part before the track's outro begins; keep this order.
    monsterRaceController->OutroGame();
    raceModuleController->OutroGame();
}

}  // namespace vx
