/*
 * Shows the first monster of a roster on a card and carries out the player's choice to fight it or
 * let it go. Both buttons end the figure's preview, move the game out of fishing and then abandon
 * the card. The creature itself is reached through the fishing state's current spot, and may be
 * absent.
 */
#include "minigames/fishing/FishingRewardPopup.h"

#include <fmt/format.h>

#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/ViewAssetSO.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "minigames/fishing/FishingAreaController.h"
#include "minigames/fishing/FishingState.h"
#include "minigames/fishing/NPCFishingArea.h"
#include "ui/home/TutBase.h"
#include "ui/host/GuiManager.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Null when no spot has been entered or the spot has no creature, so callers check before use.
NPCFishingArea* Catch() {
    const FishingAreaController* spot = GameplaySceneManager::Instance()->fishingState->FishingArea();
    return spot ? spot->npcFishingArea.Get() : nullptr;
}

void EndPreview() {
    if (const Ref<CharacterView> view = GameplaySceneManager::Instance()->characterView) view->EndViewMonster();
}

}  // namespace

VX_REGISTER(FishingRewardPopup);

void FishingRewardPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Require("rawImage", rawImage);
    f.Require("fishName", fishName);
    f.Require("btnContinueBattle", btnContinueBattle);
    f.Operation("OnClick_ContinueBattle", this, &FishingRewardPopup::OnClick_ContinueBattle);
    f.Operation("OnClick_CancelBattle", this, &FishingRewardPopup::OnClick_CancelBattle);
}

void FishingRewardPopup::Init(const EnemyDataConfig& enemyDataConfig) {
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    data = enemyDataConfig;
    // An empty roster has no front element to read; the name and figure then stay as they were.
    if (data.monsters.empty()) return;
    const EnemyDataConfig::Monster& first = data.monsters.front();
    const MonsterDataConfig& species = DataConfigManager::Instance()->GetMonsterDataConfig(first.monster_id);
    const int stage = species.Stage(first.monster_level);
    // A stage past the end of the species' names falls back to the roster's own name: with two
    // names, stages 0 and 1 use them and stage 2 does not.
    const std::string name = stage < static_cast<int>(species.names.size()) ? species.names[stage] : data.ShownName();
    // Levels count from zero in the data, so a monster_level of 4 reads "LV.5".
    fishName->SetText(fmt::format("{} LV.{}", name, first.monster_level + 1));
    if (const Ref<CharacterView> view = GameplaySceneManager::Instance()->characterView)
        view->StartViewMonster(first.monster_id, first.monster_level, false);
}

void FishingRewardPopup::OnClick_ContinueBattle() {
    EndPreview();
    StartBattle();
    Abandon();
}

void FishingRewardPopup::StartBattle() {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    NPCFishingArea* npc = Catch();
    if (!npc) return scene.ResumeState();
    // The battle gets its opponent before the state changes to it, and the body on the shore is
    // hidden last.
    scene.battleState->PreLoadData(npc, BattleMode::Monster, npc->data, true);
    scene.ChangeState(GameState::Battle);
    npc->DropFromFishing();
}

void FishingRewardPopup::OnClick_CancelBattle() {
    EndPreview();
    GameplaySceneManager::Instance()->ResumeState();
    // The spot can still be looked up after the resume, because the fishing state does not clear
    // it when it ends.
    if (NPCFishingArea* npc = Catch()) npc->AfterBattle(true);
    Abandon();
}

// The flag is set before the card shows and cleared before it closes, so a call on a card that
// never opened does nothing. That lets the screen call this at every end of fishing.
void FishingRewardPopup::Abandon() {
    // Leaving fishing by a button of the card comes here twice, and one close is enough.
    if (!_isShown) return;
    EndPreview();
    Close();
}

void FishingRewardPopup::ShowTutFightFishPopup(Action action) {
    GuiManager::Instance()->tutBase->Show(*btnContinueBattle, std::move(action));
}

}  // namespace vx
