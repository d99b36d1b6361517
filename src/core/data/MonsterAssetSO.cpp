/*
 * Describes the species map to Fields as one field, with each entry naming its own text, icons and
 * templates; the types that the header only forward-declares are included here.
 */
#include "core/data/MonsterAssetSO.h"

#include "battle/creature/MonsterController.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(MonsterAssetSO);

void MonsterAsset::Describe(Fields& f) {
    f.Add("name", name);
    f.Add("icons", icons);
    f.Add("monsters", monsters);
}

void MonsterAssetSO::Describe(Fields& f) {
    f.Add("dictionaryMonsterAsset", dictionaryMonsterAsset);
}

}  // namespace vx
