/*
 * Starts the battle's interface, switches its screens, runs the black fades and picks ball
 * pictures. InitBattle is the entry: it prepares the creatures, then the turns, and then opens the
 * battle screen. The two fades share one image, so each stops the tween before it.
 */
#include "battle/ui/ZKRGuiManager.h"

#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/turns/TurnBasedManager.h"
#include "battle/ui/BattleScreen.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/tween/Tweens.h"

namespace vx {

VX_REGISTER(ZKRGuiManager);

void ZKRGuiManager::Describe(Fields& f) {
    f.Require("battleScreen", battleScreen);
    f.Require("fadeImage", fadeImage);
    f.Add("hideMonsterCard", hideMonsterCard);
    f.Require("ballImages", ballImages);
}

void ZKRGuiManager::Validate() const {
    // GetBallImageIdx returns 0, 1 or 2, so fewer pictures would make BallImage throw.
    Expect(ballImages.size() == BALL_IMAGE_COUNT, "ballImages: one picture for each of the {} balls", BALL_IMAGE_COUNT);
}

void ZKRGuiManager::InitBattle() {
    if (const auto manager = ZKR::GamePlayManager::Instance(); manager && manager->battleController) {
        manager->battleController->InitMonster();
    }
    // The turns are set up after the creatures and before the screen opens; a manager that is
    // absent is skipped.
    if (const auto turns = BattleNS::TurnBasedManager::Instance()) turns->SetUpData();
    ShowBattleScreen();
}

void ZKRGuiManager::ShowBattleScreen() {
    SetScreens({GUIScreenType::BattleScreen});
}

void ZKRGuiManager::HideAllScreen() {
    SetScreens({});
}

void ZKRGuiManager::SetScreens(const std::vector<GUIScreenType>& types) {
    battleScreen->SetActive(false);
    for (const GUIScreenType type : types) SetScreen(type);
}

void ZKRGuiManager::SetScreen(GUIScreenType type) {
    if (type == GUIScreenType::BattleScreen) battleScreen->SetActive(true);
}

void ZKRGuiManager::DoFadeIn(Action onComplete) {
    fadeImage->touchTarget = true;
    // Stops a fade that is still running, so that two tweens do not pull the same image in
    // opposite directions.
    Tweens::Kill(*fadeImage);
    Tweens::Fade(*fadeImage, 1, FADE_SECONDS).OnComplete(std::move(onComplete));
}

void ZKRGuiManager::DoFadeOut(Action onComplete) {
    Tweens::Kill(*fadeImage);
    Tweens::Fade(*fadeImage, 0, FADE_SECONDS).OnComplete([this, onComplete = std::move(onComplete)] {
        // The callback runs while the cover still catches touches; they are let through only after
        // it returns.
        Call(onComplete);
        fadeImage->touchTarget = false;
    });
}

int ZKRGuiManager::GetBallImageIdx(int monsterLevel, bool isLegendMonster) {
    // A legend gets ball 2 whatever its level. For the others the ranges exclude their upper end:
    // 19 gives 0, 20 and 99 give 1, 100 gives 2.
    if (isLegendMonster) return 2;
    if (monsterLevel >= 0 && monsterLevel < 20) return 0;
    if (monsterLevel >= 20 && monsterLevel < 100) return 1;
    if (monsterLevel >= 100 && monsterLevel < 300) return 2;
    return 0;
}

const Asset<Sprite>& ZKRGuiManager::BallImage(int monsterLevel, bool isLegendMonster) const {
    return ballImages.at(GetBallImageIdx(monsterLevel, isLegendMonster));
}

}  // namespace vx
