/*
 * Draws one enemy card from a creature id and level, with negative ids for cards that hold no
 * living creature. The highlight is more than decoration: Init reads it to decide whether a hidden
 * creature may show its face.
 */
#include "battle/ui/EnemyCardElement.h"

#include "battle/ui/ZKRGuiManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/MonsterDataConfig.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(EnemyCardElement);

void EnemyCardElement::Describe(Fields& f) {
    f.Require("backgroundImg", backgroundImg);
    f.Require("icon", icon);
    f.Require("typeIcon", typeIcon);
    f.Require("levelText", levelText);
    f.Require("iconPanel", iconPanel);
    f.Require("diedPanel", diedPanel);
    f.Require("selectedPanel", selectedPanel);
}

void EnemyCardElement::ShowFrames(bool shown) {
    typeIcon->GetObject().Parent()->SetActive(shown);
    levelText->GetObject().Parent()->SetActive(shown);
}

void EnemyCardElement::Init(int uniqueId, int id, int level) {
    this->uniqueId = uniqueId;
    this->id = id;
    this->level = level;
    // Both cases hide the creature and drop the highlight; only a fainted one shows the died
    // panel.
    if (id == FAINTED || id == EMPTY) {
        backgroundImg->SetEnabled(false);
        ShowFrames(false);
        diedPanel->SetActive(id == FAINTED);
        iconPanel->SetActive(false);
        selectedPanel->SetActive(false);
        return;
    }
    if (id < 0) return;
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const AssetsSO& assets = *AssetsSO::Instance();
    backgroundImg->SetEnabled(true);
    const auto gui = ZKRGuiManager::Instance();
    // When cards are hidden, a creature that is not highlighted shows a ball picked by its level
    // and by whether its rarity is above or below 0. To reveal it, call Select before Init, since
    // Select alone does not redraw the icon.
    if (gui && gui->hideMonsterCard && !selectedPanel->IsActive()) {
        icon->SetSprite(gui->BallImage(level, tables.GetMonsterDataConfig(id).rarity != 0));
    } else {
        icon->SetSprite(assets.GetMonsterAsset(id).icons.at(tables.GetEvolutionLevel(id, level)));
    }
    iconPanel->SetActive(true);
    diedPanel->SetActive(false);
    ShowFrames(true);
    typeIcon->SetSprite(assets.GetGenerationAsset(tables.GetMonsterType(id)).icon);
    // Levels are stored from zero, so level 0 reads "Lv.1".
    levelText->SetText("Lv." + std::to_string(level + 1));
}

void EnemyCardElement::Select() {
    selectedPanel->SetActive(true);
}

void EnemyCardElement::Deselect() {
    selectedPanel->SetActive(false);
}

}  // namespace vx
