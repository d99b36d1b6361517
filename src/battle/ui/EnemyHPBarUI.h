#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vx {

class Image;
class Label;
class MonsterHealthBar;

/// A health row of the battle screen that follows one creature's HUD: its name, stage, level, icons and bar.
class EnemyHPBarUI : public Component {
public:
    static constexpr int LEGEND_BADGE = 3;

    Ref<MonsterHealthBar> monsterHealthBar;
    Ref<Label> levelTxt;
    Ref<Label> healthText;
    Ref<Label> monsterName;
    Ref<Image> monsterIcon;
    Ref<Image> monsterTypeIcon;
    Ref<Object> queue;
    /// Stage 0, 1 and 2, and the legendary badge.
    std::vector<Ref<Image>> levelIcons;

    void Describe(Fields& f) override;

    void OnLoad(float curHealth, float maxHealth, int level, int id, bool isLegendMonster);
    void SetMonsterStatUI(int id, int level);
    void SetHealthValue(float healthValue, float maxHealth);
    void ResetShadownBar();

private:
    void ShowHealth(float healthValue, float maxHealth);
};

/// The health rows that the battle screen holds for creature HUDs to take.
class EnemyHPUIGroup : public Component {
public:
    std::vector<Ref<EnemyHPBarUI>> enemyHPBarUIs;

    void Describe(Fields& f) override;

    /// The first row that is hidden, or none.
    EnemyHPBarUI* GetHPUI() const;
};

}  // namespace vx
