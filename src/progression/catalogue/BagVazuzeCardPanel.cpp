/*
 * Fills a catalogue cell from a cell number and a species id, and passes a tap on to the callback
 * given to Init. Init stores its arguments before Refresh, which takes the stage from the cell
 * number and draws either the recorded stage or a blank cell.
 */
#include "progression/catalogue/BagVazuzeCardPanel.h"

#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(BagVazuzeCardPanel);

void BagVazuzeCardPanel::Describe(Fields& f) {
    BagCardCommonPanel::Describe(f);
    f.Require("backgroundImg", backgroundImg);
    f.Operation("OnClick_Select", this, &BagVazuzeCardPanel::OnClick_Select);
}

void BagVazuzeCardPanel::Init(int cell, int monsterID, ClickCard onClickCard) {
    id = cell;
    MonsterID = monsterID;
    _onClickCard = std::move(onClickCard);
    Refresh();
}

void BagVazuzeCardPanel::Refresh() {
    selected->SetActive(false);
    const int stage = MonsterLevel();
    // The order of the tests matters: a negative id stops here, so its remainder (-1 % 3 is -1) is
    // not looked up as a stage, and an unknown species stops before the table reads below.
    blur = id < 0 || !DataConfigManager::Instance()->FindMonsterDataConfig(MonsterID) ||
           !BagData().HasMonsterDex(MonsterID, stage);
    if (blur) {
        nameText->GetObject().SetActive(false);
        card->SetActive(false);
        return;
    }
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const AssetsSO& assets = *AssetsSO::Instance();
    backgroundImg->SetSprite(assets.GetGenerationAsset(tables.GetMonsterType(MonsterID)).frame);
    nameText->GetObject().SetActive(true);
    card->SetActive(true);
    Load(assets.GetMonsterAsset(MonsterID).icons.at(stage), tables.GetMonsterDataConfig(MonsterID).names.at(stage));
}

void BagVazuzeCardPanel::OnClick_Select() {
    if (IsLive() && _onClickCard) _onClickCard(MonsterID, MonsterLevel());
}

}  // namespace vx
