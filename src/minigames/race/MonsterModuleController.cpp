/*
 * Clears the previous track's creatures, then instantiates one per data entry from the template
 * stored under its key. Init may be repeated, since it calls ClearModule first.
 */
#include "minigames/race/MonsterModuleController.h"

#include "engine/fields/Fields.h"
#include "minigames/race/ModuleMonster.h"

namespace vx {

VX_REGISTER(MonsterModuleController);

void MonsterModuleController::ClearModule() {
    for (const Ref<ModuleMonster>& monster : _moduleMonsterList) {
        // A reference may already be null here, so it is tested before the object is reached.
        if (monster) monster->GetObject().Destroy();
    }
    _moduleMonsterList.clear();
}

void MonsterModuleController::Init(const std::map<std::string, Template<ModuleMonster>>& moduleMonsterDictionary,
                                   const std::vector<ModuleMonsterData>& moduleMonsterDatas) {
    ClearModule();
    for (const ModuleMonsterData& data : moduleMonsterDatas) {
        const auto it = moduleMonsterDictionary.find(data.key);
        // Checked before the iterator is used, because dereferencing end() is undefined.
        Expect(it != moduleMonsterDictionary.end(), "no obstacle \"{}\" in the race registry", data.key);
        ModuleMonster& monster = it->second.Instantiate(&GetObject());
        monster.Init(data);
        _moduleMonsterList.emplace_back(&monster);
    }
}

}  // namespace vx
