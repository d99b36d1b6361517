/*
 * Shows the stages of a roll as the game handler calls them: StartRoll locks the buttons and plays
 * the roll, EndRoll takes the face from the die and throws it across the screen, and MakeRollDice
 * returns to waiting. Enabling the screen resets it with the roll buttons hidden, so whoever shows
 * it calls MakeRollDice afterwards if the player is to roll.
 */
#include "minigames/diceboard/MonopolyMainScreen.h"

#include <cmath>

#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/diceboard/ChangeDiceUI.h"
#include "minigames/diceboard/MonopolyGameHandler.h"

namespace vx {

namespace {

constexpr float TILT = 90;
constexpr int SPINS = 3;
constexpr int BOUNCES = 3;

}  // namespace

VX_REGISTER(MonopolyMainScreen);

void MonopolyMainScreen::Describe(Fields& f) {
    f.Require("stopAutoRollBtn", stopAutoRollBtn);
    f.Require("remainingLocalizeData", remainingLocalizeData);
    f.Require("watchLocalizeData", watchLocalizeData);
    f.Require("Title", Title);
    f.Require("rollDiceTxt", rollDiceTxt);
    f.Require("bgRoll", bgRoll);
    f.Require("achivementBtn", achivementBtn);
    f.Require("rollDice", rollDice);
    f.Require("autoRoll", autoRoll);
    f.Require("rollAnimator", rollAnimator);
    f.Require("dice", dice);
    f.Require("backBtn", backBtn);
    f.Require("achievementNotify", achievementNotify);
    f.Add("jumpRange", jumpRange);
    f.Add("jumpPower", jumpPower);
    f.Add("jumpTime", jumpTime);
    f.Add("rotateType", rotateType);
}

void MonopolyMainScreen::OnEnable() {
    backBtn->SetInteractable(true);
    stopAutoRollBtn->SetActive(false);
    bgRoll->SetActive(false);
    dice->SetActive(true);
    achivementBtn->SetActive(true);
    rollDice->SetActive(false);
    autoRoll->SetActive(false);
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) game->CheckNotify();
}

void MonopolyMainScreen::SetRemainingRice(int remain) {
    rollDiceTxt->SetFont(FontHandler::GetFontAsset(true));
    // At exactly zero the text offers an ad behind a sprite tag; otherwise the count follows the
    // label.
    rollDiceTxt->SetText(remain == 0 ? "<sprite=0>" + watchLocalizeData->GetText()
                                     : fmt::format("{} {}", remainingLocalizeData->GetText(), remain));
}

void MonopolyMainScreen::StartRoll() {
    Title->SetActive(false);
    bgRoll->SetActive(true);
    rollAnimator->SetTrigger("Roll");
    // Locked at once but hidden only in EndRoll, so no second roll can start during the wait
    // between them.
    rollDice->SetInteractable(false);
    autoRoll->SetInteractable(false);
    achivementBtn->SetActive(false);
}

int MonopolyMainScreen::EndRoll() {
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) game->SetCamera2();
    dice->SetActive(true);
    rollDice->SetActive(false);
    autoRoll->SetActive(false);
    // The face is settled here; the throw that follows is only for show and cannot change it.
    const int face = dice->Roll();
    Roll();
    return face;
}

void MonopolyMainScreen::Roll() {
    // Only the sign of r matters: it picks the side and the tilt, while the distance is always the
    // full jumpRange.
    const float r = Random::Shared().Range(-jumpRange, jumpRange);
    Object& die = dice->GetObject();
    // A throw still running would go on moving the same die against the new one.
    Tweens::KillWithComponents(die);
    die.SetLocalEuler(Vec3(0, 0, r < 0 ? -TILT : TILT));
    // The turns share the length of the throw: with the default 0.15 seconds, three of 0.05 each,
    // ending together with the sideways move.
    Tweens::LocalRotate(die, Vec3(0), jumpTime / SPINS).SetEase(rotateType).SetLoops(SPINS, LoopType::Incremental);
    // Sideways by the reach, bouncing as it goes; the background goes when it lands.
    RectTransform& rect = die.Require<RectTransform>();
    const Vec2 start(0, rect.AnchoredPosition().y);
    const float side = r >= 0 ? jumpRange : -jumpRange;
    rect.SetAnchoredPosition(start);
    Tweens::Value(rect, 0.0f, 1.0f, jumpTime, [&rect, start, side, height = jumpPower](float t) {
        // Three arcs that shrink as t grows. With a height of 10 they reach about 8.3 at t = 1/6,
        // 5 at 1/2 and 1.7 at 5/6, and the factor 1 - t brings the die back to its starting height
        // at the end.
        const float bounce = std::abs(std::sin(t * static_cast<float>(BOUNCES) * PI)) * (1 - t);
        rect.SetAnchoredPosition(start + Vec2(side * t, height * bounce));
    }).OnComplete(Guard([this] { bgRoll->SetActive(false); }));
}

// Takes back what StartRoll and EndRoll did to the title, buttons, die and camera; it is equally
// the first state after the board loads.
void MonopolyMainScreen::MakeRollDice(bool /*interactable*/) {
    Title->SetActive(true);
    rollDice->SetActive(true);
    autoRoll->SetActive(true);
    rollDice->SetInteractable(true);
    autoRoll->SetInteractable(true);
    dice->SetActive(false);
    achivementBtn->SetActive(true);
    if (const Ref<MonopolyGameHandler> game = MonopolyGameHandler::Instance()) game->SetCamera1();
}

}  // namespace vx
