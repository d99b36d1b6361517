/*
 * Shows how a battle with a wild creature ended and leads the player back to the map. Show chooses
 * between two layouts: a caught creature with preview and stats, or a set of rewards. Whether data
 * holds a record afterwards tells the button handlers which layout is up. The ways out share
 * _isLeaving, so the battle is left once per show even when a button press and an ad callback
 * compete.
 */
#include "battle/ui/MonsterWinPanel.h"

#include "base/Format.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/ui/EndgameRewardPanel.h"
#include "battle/ui/MonsterCardSelection.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/MonsterDataConfig.h"
#include "core/data/ViewAssetSO.h"
#include "core/save/SavedData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextureView.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "shop/ads/AdsController.h"
#include "world/creation/CharacterView.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

BattleState& State() {
    return *GameplaySceneManager::Instance()->battleState;
}

// Checks for the scene and its view first, so it can be called when there is nothing to close.
void EndPreview() {
    if (const auto scene = GameplaySceneManager::Instance(); scene && scene->characterView) {
        scene->characterView->EndViewMonster();
    }
}

}  // namespace

VX_REGISTER(MonsterWinPanel);

void MonsterWinPanel::Describe(Fields& f) {
    f.Require("rawImage", rawImage);
    f.Require("catchedObj", catchedObj);
    f.Require("catchFailedObj", catchFailedObj);
    f.Require("rewardObj", rewardObj);
    f.Require("addToVornidexObj", addToVornidexObj);
    f.Require("continueObj", continueObj);
    f.Require("card", card);
    f.Require("victoryBanner", victoryBanner);
    f.Require("successBanner", successBanner);
    f.Require("atkTxt", atkTxt);
    f.Require("healthTxt", healthTxt);
    f.Require("speedTxt", speedTxt);
    f.Require("critTxt", critTxt);
    f.Require("levelTxt", levelTxt);
    f.Require("monsterEvols", monsterEvols);
    f.Require("foodRwd", foodRwd);
    f.Require("coinRwd", coinRwd);
    f.Require("diamonRwd", diamonRwd);
    f.Operation("OnClick_AddToVornidex", this, &MonsterWinPanel::OnClick_AddToVornidex);
    f.Operation("OnClick_Continue", this, &MonsterWinPanel::OnClick_Continue);
    f.Operation("OnClick_ClaimX3", this, &MonsterWinPanel::OnClick_ClaimX3);
}

void MonsterWinPanel::Show(const EnemyDataConfig* caught) {
    // The panel can be shown again, and a flag left over from the last exit would block its
    // buttons.
    _isLeaving = false;
    rawImage->texture = AssetsSO::Instance()->viewAssetSO->characterViewRender;
    // Keeps its own copy, so the caller's record needn't live until a button is pressed.
    data = caught ? std::optional(*caught) : std::nullopt;
    // A record without creatures counts as no catch, the same as a null pointer.
    const bool isCaught = data && !data->monsters.empty();
    victoryBanner->SetActive(!isCaught);
    catchFailedObj->SetActive(!isCaught);
    rewardObj->SetActive(!isCaught);
    successBanner->SetActive(isCaught);
    catchedObj->SetActive(isCaught);
    addToVornidexObj->SetActive(isCaught);
    continueObj->SetActive(!isCaught);
    if (isCaught) return ShowCaught(data->monsters.front());
    // Drops a record that came without creatures. OnClick_ClaimX3 refuses while data holds a
    // value, so a leftover record would disable the triple claim.
    data.reset();
    ShowRewards();
}

void MonsterWinPanel::ShowCaught(const EnemyDataConfig::Monster& creature) {
    const int id = creature.monster_id;
    const int level = creature.monster_level;
    if (const auto scene = GameplaySceneManager::Instance(); scene && scene->characterView) {
        scene->characterView->StartViewMonster(id, level, false);
    }
    const DataConfigManager& tables = *DataConfigManager::Instance();
    atkTxt->SetText(ToText(tables.GetAttackStat(id, level)));
    healthTxt->SetText(ToText(tables.GetHealthStat(id, level)));
    speedTxt->SetText(ToText(tables.GetSpeedStat(id, level)));
    critTxt->SetText(ToText(tables.GetCritStat(id, level)));
    // The creature isn't in the collection until OnClick_AddToVornidex adds it, so the card gets
    // -1 in place of a unique id.
    card->Init(id, level, -1);
    UpdateMonsterLevel(id, level);
}

void MonsterWinPanel::ShowRewards() {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const ArenaBattleController* arena = State().battleController.Get();
    // Without an arena the score is 0, and the rewards come from the second branch below.
    const float point = arena ? arena->GetBattlePoint() : 0;
    if (arena && arena->IsLegentMonsterBattle()) {
        foodCount = tables.GetBattleFoodReward(point, false);
        coinCount = tables.GetBattleCoinReward(point, false);
        diamondCount = tables.GetBattleDiamondReward(point, false);
    } else {
        foodCount = tables.GetBattleFoodReward(point, true);
        coinCount = tables.GetBattleCoinReward(point, true);
        // Set explicitly, because the field keeps its value between shows and OnClick_ClaimX3 pays
        // out whatever it holds.
        diamondCount = 0;
    }
    foodRwd->Init(EndgameRewardPanel::FOOD, foodCount, true);
    coinRwd->Init(EndgameRewardPanel::COIN, coinCount, true);
    // The diamond entry is hidden at zero, while food and coins are set up even when their count
    // is 0.
    diamonRwd->SetActive(diamondCount > 0);
    if (diamondCount > 0) diamonRwd->Init(EndgameRewardPanel::DIAMOND, diamondCount, true);
}

void MonsterWinPanel::UpdateMonsterLevel(int id, int level) {
    const DataConfigManager& tables = *DataConfigManager::Instance();
    const int stage = tables.GetEvolutionLevel(id, level);
    const bool isLegend = tables.GetMonsterDataConfig(id).rarity != 0;
    for (int badge = 0; badge < static_cast<int>(monsterEvols.size()); ++badge) {
        // A legendary creature shows its own badge whatever its stage; others show the badge whose
        // index equals their stage, so stage 1 lights the second one.
        monsterEvols[badge]->SetActive(isLegend ? badge == ZKR::MonsterCardBase::LEGEND_BADGE : badge == stage);
    }
    // Levels are stored from 0 and shown from 1: level 4 reads "5".
    levelTxt->SetText(std::to_string(level + 1));
}

void MonsterWinPanel::OnClick_AddToVornidex() {
    // The flag is tested last, so a press without a caught creature doesn't mark the panel as
    // leaving. Once it is set, a second press can't add the creature twice.
    if (!data || data->monsters.empty() || std::exchange(_isLeaving, true)) return;
    const EnemyDataConfig::Monster& creature = data->monsters.front();
    UserData().AddMonster(creature.monster_id, creature.monster_level, true);
    EndPreview();
    GameplaySceneManager::Instance()->ReturnFromBattle();
}

void MonsterWinPanel::OnClick_Continue() {
    if (std::exchange(_isLeaving, true)) return;
    Leave();
}

void MonsterWinPanel::OnClick_ClaimX3() {
    // Doesn't set the flag yet: until the ad's callback runs, the player can still leave through
    // OnClick_Continue.
    if (_isLeaving || data) return;
    AdsController::Instance()->ShowReward(Guard([this] {
                                              // If the panel was left while the ad was pending,
                                              // the callback pays nothing and doesn't leave the
                                              // battle a second time.
                                              if (std::exchange(_isLeaving, true)) return;
                                              UserDataRuntime& user = UserData();
                                              // Adds just the two extra shares: a food count of 50
                                              // adds 100 here. Zero counts are skipped.
                                              if (foodCount > 0) user.AddFood(X3_EXTRA * foodCount, X3_PLACEMENT);
                                              if (coinCount > 0) user.AddCoin(X3_EXTRA * coinCount, X3_PLACEMENT);
                                              if (diamondCount > 0) user.AddDiamond(X3_EXTRA * diamondCount, "");
                                              Leave();
                                          }),
                                          "Win_monster_claimX3");
}

void MonsterWinPanel::Leave() {
    GameplaySceneManager::Instance()->ReturnFromBattle();
    EndPreview();
}

}  // namespace vx
