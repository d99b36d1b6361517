/*
 * Fills both sides of the battle's opening each time the panel is enabled: the player from the
 * save, the opponent from the battle state according to its mode. Trainer and unavoidable battles
 * show a person, with a stand-by figure if there is no enemy data, and monster battles show a
 * creature from the enemy's list. The chosen figure and level then go to the character view, which
 * renders both previews until OnDisable hides them.
 */
#include "battle/ui/VersusPanel.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/EquipmentAssetSO.h"
#include "core/data/MonsterAssetSO.h"
#include "core/data/NPCAssetSO.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::ZKR {

VX_REGISTER(VersusPanel);

void VersusPanel::Describe(Fields& f) {
    f.Require("playerRawImage", playerRawImage);
    f.Require("enemyRawImage", enemyRawImage);
    f.Require("playerNameTxt", playerNameTxt);
    f.Require("enemyNameText", enemyNameText);
    f.Require("playerIcons", playerIcons);
    f.Require("enemyIcons", enemyIcons);
    f.Require("battleModes", battleModes);
}

void VersusPanel::ShowVsPanel(const std::vector<bool>& flags) {
    // Stops at the shorter list: with two badges and one flag, badge 1 keeps its state.
    for (std::size_t badge = 0; badge < battleModes.size() && badge < flags.size(); ++badge) {
        battleModes[badge]->SetActive(flags[badge]);
    }
}

void VersusPanel::OnEnable() {
    const AssetsSO& assets = *AssetsSO::Instance();
    const UserDataRuntime& user = UserData();
    playerRawImage->texture = assets.viewAssetSO->characterViewRender;
    enemyRawImage->texture = assets.viewAssetSO->enemyViewRender;
    // The name is escaped so that markup characters in it appear as plain text.
    playerNameTxt->SetText(EscapeMarkup(user.userName));
    // Asked first because the getter throws for an unknown id; in that case the icons stay as they
    // are.
    if (assets.IsEquipmentAsset(user.currentSkinID)) {
        for (const Ref<Image>& icon : playerIcons) icon->SetSprite(assets.GetEquipmentAsset(user.currentSkinID).icon);
    }

    const BattleState& state = *GameplaySceneManager::Instance()->battleState;
    // Points into the battle state instead of copying, so it holds only while enemyDatas is not
    // replaced.
    const EnemyDataConfig* enemy = state.enemyDatas ? &*state.enemyDatas : nullptr;
    const auto manager = GamePlayManager::Instance();
    // A missing manager or controller counts as a single battle.
    const bool isSingle = !manager || !manager->battleController ||
                          manager->battleController->battleType == BattleController::BattleType::Single;
    // These starting values stand for a person; the level stays at -1 except in the monster case,
    // which replaces both.
    int opponent = FALLBACK_NPC;
    int opponentLevel = NPC_FIGURE;
    // Captures by reference and reads the opponent when called, so the calls have to follow the
    // assignment of asset_id.
    const auto showNpc = [&] {
        const Asset<Sprite>& icon = assets.GetNPCAsset(opponent).icon;
        for (const Ref<Image>& each : enemyIcons) each->SetSprite(icon);
    };
    switch (state.mode) {
        case BattleMode::Trainer:
            if (enemy) {
                enemyNameText->SetText(enemy->ShownName());
                opponent = enemy->asset_id;
                ShowVsPanel({isSingle, !isSingle});
            } else {
                enemyNameText->SetText("Enemy");
            }
            showNpc();
            break;
        case BattleMode::Unavoidable:
            if (enemy) {
                enemyNameText->SetText(enemy->ShownName());
                opponent = enemy->asset_id;
            }
            showNpc();
            break;
        case BattleMode::Monster: {
            ShowVsPanel({true, false});
            // The check protects back() below, which needs a non-empty list. Leaving here also
            // skips the name and the preview.
            if (!enemy || enemy->monsters.empty()) return;
            const EnemyDataConfig::Monster& last = enemy->monsters.back();
            opponent = last.monster_id;
            opponentLevel = last.monster_level;
            enemyNameText->SetText(enemy->ShownName());
            // The level selects the evolution stage and the stage selects the picture: stage 1
            // takes icons[1], and at() throws if the species has no such entry.
            const int stage = DataConfigManager::Instance()->GetEvolutionLevel(opponent, opponentLevel);
            const Asset<Sprite>& icon = assets.GetMonsterAsset(opponent).icons.at(stage);
            for (const Ref<Image>& each : enemyIcons) each->SetSprite(icon);
            break;
        }
        default: return;
    }
    // The team pick names the opponent as this panel does.
    cName = enemy ? enemy->ShownName() : std::string();
    GameplaySceneManager::Instance()->characterView->ShowVersusView(user.currentSkinID, opponent, opponentLevel);
}

void VersusPanel::OnDisable() {
    const auto scene = GameplaySceneManager::Instance();
    // The scene or its view may already be gone when the panel is disabled, for instance while the
    // scene is torn down.
    if (scene && scene->characterView) scene->characterView->HideVersusView();
}

}  // namespace vx::ZKR
