/*
 * Keeps a creature's floating panel up to date and turned towards the screen. OnLoad sets the
 * first picture, then SetHealthValue moves the number, the bar and the linked battle-screen bar
 * together. Status icons are pooled: AddSkill spawns one into `skills`, and UseSkill, RemoveSkill
 * and ClearAllSkill despawn what they take out, so no icon outlives its entry in the row.
 */
#include "battle/creature/MonsterCanvas.h"

#include "base/Format.h"
#include "battle/creature/CreatureFormulas.h"
#include "battle/creature/MonsterHealthBar.h"
#include "battle/ui/EnemyHPBarUI.h"
#include "battle/ui/MonsterSkillQueuePanel.h"
#include "core/data/DataConfigManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(MonsterCanvas);

void MonsterCanvas::Describe(Fields& f) {
    f.Require("healthText", healthText);
    f.Require("levelTxt", levelTxt);
    f.Require("levelIcons", levelIcons);
    f.Require("monsterHealthBar", monsterHealthBar);
    f.Require("queue", queue);
    f.Require("statusIcon", statusIcon);
    f.Require("skillToast", skillToast);
    f.Require("skillToastTxt", skillToastTxt);
    f.Add("body", body);
    f.Add("above", above);
}

// `maxHealth` must not be 0, because the bar is given a quotient: 30 of 120 starts it at 0.25.
void MonsterCanvas::OnLoad(float curHealth, float maxHealth, int _level, int _id, bool isLegendMonster) {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(_id, _level);
    const int shown = isLegendMonster ? LEGEND_ICON : stage;
    // Stage 1 lights badge 1 alone, and a legendary creature lights badge 3 whatever its stage.
    for (int i = 0; i < std::ssize(levelIcons); ++i) levelIcons[i]->SetActive(i == shown);
    skillToast->SetActive(false);
    mainCamera = Camera::Main();
    levelTxt->SetText(ToText(_level + 1));
    healthText->SetText(FormatHealthStat(static_cast<int>(curHealth)));
    monsterHealthBar->Init(curHealth / maxHealth);
}

void MonsterCanvas::SetHealthValue(float healthValue, float maxHealth) {
    // The number loses its fraction but the bar keeps it: 12.9 of 20 is formatted from 12, while
    // the bar gets 0.645.
    healthText->SetText(FormatHealthStat(static_cast<int>(healthValue)));
    monsterHealthBar->SetValue(healthValue / maxHealth);
    if (enemyHPBarUI) enemyHPBarUI->SetHealthValue(healthValue, maxHealth);
}

std::string MonsterCanvas::FormatHealthStat(int health) {
    return CreatureFormulas::FormatHealthStat(health);
}

void MonsterCanvas::AddSkill(int id, float turnLeft) {
    // With four icons in the row a fifth is dropped silently, before anything is taken from the
    // pool.
    if (std::ssize(skills) >= maxSkillCanContain) return;
    MonsterSkillQueuePanel& icon = Pool::Spawn(statusIcon, &*queue);
    icon.Init(id, turnLeft);
    skills.emplace_back(&icon);
}

bool MonsterCanvas::UseSkill(int id) {
    // AddSkill does not look for duplicates, so an id can stand here twice; the search stops at
    // the oldest.
    const auto found = std::ranges::find_if(skills, [id](const auto& icon) { return icon && icon->ID == id; });
    if (found == skills.end() || (*found)->TurnCount <= 0) return false;
    (*found)->UseSkill();
    // The count is read again after the use, so an icon that has just run out leaves the row at
    // once.
    if ((*found)->TurnCount <= 0) Drop(found);
    return true;
}

void MonsterCanvas::RemoveSkill(int id) {
    const auto found = std::ranges::find_if(skills, [id](const auto& icon) { return icon && icon->ID == id; });
    if (found != skills.end()) Drop(found);
}

void MonsterCanvas::ClearAllSkill() {
    for (const Ref<MonsterSkillQueuePanel>& icon : skills) {
        if (icon) Pool::Despawn(icon->GetObject());
    }
    skills.clear();
}

void MonsterCanvas::ShowSkillToast(std::string content) {
    skillToastTxt->SetText(std::move(content));
    skillToast->SetActive(true);
    // Only the height restarts, from 93; x stays where the layout put it.
    skillToast->SetAnchoredPosition({skillToast->AnchoredPosition().x, TOAST_FROM});
    Tweens::AnchoredMove(*skillToast, Tweens::Axis::Y, TOAST_TO, TOAST_SECONDS).OnComplete(Guard([this] {
        skillToast->SetActive(false);
    }));
}

void MonsterCanvas::ResetShadownBar() {
    monsterHealthBar->SetShadow();
}

void MonsterCanvas::OnLateUpdate() {
    if (body) {
        const Bounds bounds = body->WorldBounds();
        const Vec3 foot = body->Position();
        // While the bounds are empty the panel keeps its last position.
        if (!bounds.IsEmpty()) GetObject().SetPosition({foot.x, bounds.max.y + above, foot.z});
    }
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    const Object& camera = mainCamera->GetObject();
    // Copying the camera's axes, instead of aiming at its position, keeps the panel parallel to
    // the screen even near the edges.
    GetObject().SetRotation(LookRotation(camera.Forward(), camera.Up()));
}

// Despawning comes first because erasing invalidates the iterator. Later icons move up one place.
void MonsterCanvas::Drop(std::vector<Ref<MonsterSkillQueuePanel>>::iterator icon) {
    if (*icon) Pool::Despawn((*icon)->GetObject());
    skills.erase(icon);
}

}  // namespace vx
