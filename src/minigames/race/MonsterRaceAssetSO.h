#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/Template.h"
#include "minigames/race/MonsterRaceConstants.h"

namespace vx {

class BaseMonsterRaceController;
class FinishModuleRace;
class ModuleMonster;
class ModuleRace;
class Sprite;

/// One racer: its picture on the switch button and its body.
class MonsterRaceMonsterAssetSO : public DataAsset {
public:
    Asset<Sprite> monsterRaceSrpite;
    Template<BaseMonsterRaceController> MonsterRacePrefab;

    void Describe(Fields& f) override;
};

/// The pieces of track of one map type.
class MonsterRaceModuleAssetSO : public DataAsset {
public:
    Template<ModuleRace> startModule;
    Template<FinishModuleRace> finishModule;
    std::map<std::string, Template<ModuleRace>> moduleRaceDictionary;

    void Describe(Fields& f) override;
};

/// The racers, the obstacle creatures and the track pieces of every map type.
class MonsterRaceAssetSO : public DataAsset {
public:
    std::vector<Asset<MonsterRaceMonsterAssetSO>> monsterRaceList;
    std::map<std::string, Template<ModuleMonster>> moduleMonsterDictionary;
    std::map<MapRaceType, Asset<MonsterRaceModuleAssetSO>> moduleRaceDictionary;

    void Describe(Fields& f) override;
};

}  // namespace vx
