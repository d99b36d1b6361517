#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace vx {

class Camera;
class EnemyHPBarUI;
class Image;
class Label;
class MeshRenderer;
class MonsterHealthBar;
class MonsterSkillQueuePanel;
class RectTransform;

/// The HUD over a creature in battle: its health as a number and a bar, its level, a badge for its stage or for a
/// legendary one, and an icon for each of its statuses. It always faces the screen.
class MonsterCanvas : public Component {
public:
    /// The most icons it shows, and so the most statuses that a creature keeps.
    static constexpr int maxSkillCanContain = 4;
    static constexpr int LEGEND_ICON = 3;

    Ref<Label> healthText;
    Ref<Label> levelTxt;
    /// Stage 0, 1 and 2, and legendary.
    std::array<Ref<Object>, 4> levelIcons;
    Ref<MonsterHealthBar> monsterHealthBar;
    /// Holds the status icons.
    Ref<Object> queue;
    Template<MonsterSkillQueuePanel> statusIcon;
    std::vector<Ref<MonsterSkillQueuePanel>> skills;
    Ref<RectTransform> skillToast;
    Ref<Label> skillToastTxt;
    Ref<Camera> mainCamera;
    /// A bar of the battle screen that mirrors this one, when one is linked.
    Ref<EnemyHPBarUI> enemyHPBarUI;
    /// It floats this far above the top of the body at rest, so that the body's motion does not shake it.
    Ref<MeshRenderer> body;
    float above = 0.1f;

    void Describe(Fields& f) override;

    void OnLoad(float curHealth, float maxHealth, int _level, int _id, bool isLegendMonster);
    void SetHealthValue(float healthValue, float maxHealth);
    static std::string FormatHealthStat(int health);

    /// Nothing when the row is full.
    void AddSkill(int id, float turnLeft);
    /// Counts the first icon of that id down once; false when there is none with turns left.
    bool UseSkill(int id);
    void RemoveSkill(int id);
    void ClearAllSkill();
    /// A text that rises and goes.
    void ShowSkillToast(std::string content);
    void ResetShadownBar();

private:
    static constexpr float TOAST_FROM = 93;
    static constexpr float TOAST_TO = 250;
    static constexpr float TOAST_SECONDS = 2;

    void OnLateUpdate() override;
    void Drop(std::vector<Ref<MonsterSkillQueuePanel>>::iterator icon);
};

}  // namespace vx
