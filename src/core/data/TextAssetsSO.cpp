/*
 * Describes the text tables and the layout assets to Fields. The plain text files go through
 * Require, while the world texts and the race levels, which are assets that hold more references,
 * go through Add.
 */
#include "core/data/TextAssetsSO.h"

#include "engine/fields/Fields.h"
#include "map/format/WorldTextAssetsSO.h"

namespace vx {

VX_REGISTER(MonsterRaceLevelAssetsSO);
VX_REGISTER(TextAssetsSO);

void MonsterRaceLevelAssetsSO::Describe(Fields& f) {
    f.Add("levelAssets", levelAssets);
}

void TextAssetsSO::Describe(Fields& f) {
    f.Require("nameJson", nameJson);
    f.Require("battleRewardJson", battleRewardJson);
    f.Require("battleRewardJson_2", battleRewardJson_2);
    f.Require("dialogDataJson", dialogDataJson);
    f.Require("monsterDataText", monsterDataText);
    f.Require("achievementDataText", achievementDataText);
    f.Require("battleRewardBonusDataText", battleRewardBonusDataText);
    f.Add("worldTextAssetsSO", worldTextAssetsSO);
    f.Add("monsterRaceLevelAssetsSO", monsterRaceLevelAssetsSO);
}

}  // namespace vx
