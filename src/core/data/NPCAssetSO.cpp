/*
 * Describes two separate tables to Fields: the looks of people, keyed by model id, and the
 * controller templates, keyed by NPCType.
 */
#include "core/data/NPCAssetSO.h"

#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "world/npc/EnemyController.h"
#include "world/npc/NpcController.h"

namespace vx {

VX_REGISTER(NPCAssetSO);

void NPCAsset::Describe(Fields& f) {
    f.Add("icon", icon);
    f.Add("character", character);
}

void NPCAssetSO::Describe(Fields& f) {
    f.Add("dictionaryNPCAsset", dictionaryNPCAsset);
    f.Add("dictionaryNPCController", dictionaryNPCController);
}

}  // namespace vx
