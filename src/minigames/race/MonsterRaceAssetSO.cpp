/*
 * Binds the race's three data assets to their field keys. The top asset leads to the racers, the
 * obstacle templates and one module set per map type.
 */
#include "minigames/race/MonsterRaceAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/FinishModuleRace.h"
#include "minigames/race/ModuleMonster.h"

namespace vx {

VX_REGISTER(MonsterRaceMonsterAssetSO);
VX_REGISTER(MonsterRaceModuleAssetSO);
VX_REGISTER(MonsterRaceAssetSO);

void MonsterRaceMonsterAssetSO::Describe(Fields& f) {
    f.Require("monsterRaceSrpite", monsterRaceSrpite);
    f.Require("MonsterRacePrefab", MonsterRacePrefab);
}

void MonsterRaceModuleAssetSO::Describe(Fields& f) {
    f.Require("startModule", startModule);
    f.Require("finishModule", finishModule);
    f.Add("moduleRaceDictionary", moduleRaceDictionary);
}

void MonsterRaceAssetSO::Describe(Fields& f) {
    // Racers are looked up here by position, so reordering the list changes which racer a level's
    // stored index means. The two dictionaries below are looked up by key instead.
    f.Add("monsterRaceList", monsterRaceList);
    f.Add("moduleMonsterDictionary", moduleMonsterDictionary);
    f.Add("moduleRaceDictionary", moduleRaceDictionary);
}

}  // namespace vx
