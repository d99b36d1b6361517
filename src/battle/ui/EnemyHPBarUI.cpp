/*
 * Fills an enemy's health row and hands out free rows from a group. OnLoad sets up the whole row
 * for a creature, after which SetHealthValue updates just the number and the bar.
 */
#include "battle/ui/EnemyHPBarUI.h"

#include "base/Format.h"
#include "battle/creature/MonsterHealthBar.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/GenerationAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/MonsterDataConfig.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"

namespace vx {

VX_REGISTER(EnemyHPBarUI);
VX_REGISTER(EnemyHPUIGroup);

void EnemyHPBarUI::Describe(Fields& f) {
    f.Require("monsterHealthBar", monsterHealthBar);
    f.Require("levelTxt", levelTxt);
    f.Require("healthText", healthText);
    f.Require("monsterName", monsterName);
    f.Require("monsterIcon", monsterIcon);
    f.Require("monsterTypeIcon", monsterTypeIcon);
    f.Add("queue", queue);
    f.Require("levelIcons", levelIcons);
}

void EnemyHPBarUI::OnLoad(float curHealth, float maxHealth, int level, int id, bool isLegendMonster) {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(id, level);
    for (int badge = 0; badge < static_cast<int>(levelIcons.size()); ++badge) {
        // A legend creature shows the one badge at LEGEND_BADGE whatever its stage; for others the
        // badge index equals the evolution stage, so stage 1 lights the second badge.
        levelIcons[badge]->SetActive(isLegendMonster ? badge == LEGEND_BADGE : badge == stage);
    }
    levelTxt->SetText(std::to_string(level + 1));
    ShowHealth(curHealth, maxHealth);
    // The bar takes a fraction, so 30 of 120 health gives 0.25. A maximum of zero gives an empty
    // bar instead of a division by zero.
    monsterHealthBar->Init(maxHealth > 0 ? curHealth / maxHealth : 0);
    SetMonsterStatUI(id, level);
}

void EnemyHPBarUI::SetMonsterStatUI(int id, int level) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const AssetsSO& assets = *AssetsSO::Instance();
    const int stage = tables.GetEvolutionLevel(id, level);
    const auto& names = tables.GetMonsterDataConfig(id).names;
    // With no name for this stage the label keeps its previous text, whereas the icon lookup below
    // needs an entry for the stage.
    if (stage < static_cast<int>(names.size())) monsterName->SetText(names[stage]);
    monsterTypeIcon->SetSprite(assets.GetGenerationAsset(tables.GetMonsterType(id)).icon);
    monsterIcon->SetSprite(assets.GetMonsterAsset(id).icons.at(stage));
}

void EnemyHPBarUI::SetHealthValue(float healthValue, float maxHealth) {
    ShowHealth(healthValue, maxHealth);
    monsterHealthBar->SetValue(maxHealth > 0 ? healthValue / maxHealth : 0);
}

void EnemyHPBarUI::ResetShadownBar() {
    monsterHealthBar->SetShadow();
}

void EnemyHPBarUI::ShowHealth(float healthValue, float maxHealth) {
    healthText->SetText(Format("{0} / {1}", healthValue, maxHealth));
}

void EnemyHPUIGroup::Describe(Fields& f) {
    f.Require("enemyHPBarUIs", enemyHPBarUIs);
}

// A row counts as free while it is inactive. This does not activate the row it returns, so the
// caller must do so before asking again or it gets the same one; null means that no row is free.
EnemyHPBarUI* EnemyHPUIGroup::GetHPUI() const {
    for (const Ref<EnemyHPBarUI>& row : enemyHPBarUIs) {
        if (row && !row->IsActive()) return row.Get();
    }
    return nullptr;
}

}  // namespace vx
