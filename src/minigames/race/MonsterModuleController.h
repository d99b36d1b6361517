/*
 * Declares the owner of a track's obstacles: Init fills the list, ClearModule destroys what it
 * holds, and Monsters lends it out by reference, so its contents change with the next Init or
 * ClearModule.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/race/LevelRaceData.h"

namespace vx {

class ModuleMonster;

/// Places a track's obstacle creatures under its own object.
class MonsterModuleController : public Component {
public:
    void Init(const std::map<std::string, Template<ModuleMonster>>& moduleMonsterDictionary,
              const std::vector<ModuleMonsterData>& moduleMonsterDatas);
    void ClearModule();
    const std::vector<Ref<ModuleMonster>>& Monsters() const { return _moduleMonsterList; }

private:
    std::vector<Ref<ModuleMonster>> _moduleMonsterList;
};

}  // namespace vx
