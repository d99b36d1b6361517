/*
 * Plays the lose screen: a white flash fades, the title and the two groups slide in, and a
 * countdown limits the time to revive. Each showing resets every element first, then runs one
 * sequence whose end enables input and starts the countdown. Reviving leads to the scene's
 * ReviveGame after an ad and a flash, and continuing leads to OutroGame after the elements slide
 * away.
 */
#include "minigames/race/MonsterRaceLosePanel.h"

#include <cmath>

#include "core/services/AudioManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/fields/Fields.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "shop/ads/AdsController.h"

namespace vx {

VX_REGISTER(MonsterRaceLosePanel);

namespace {

// Anchored y positions of one element through the panel's life. The title stops at appear before
// rising to show, while the two groups go straight from start to show. Each exit to hide is a rise
// of 200, such as 600 to 800 for the title.
struct Track {
    float start, appear, show, hide;
};
constexpr Track TITLE{-120, 80, 600, 800};
constexpr Track COUNTDOWN{-120, 0, 80, 280};
constexpr Track BUTTONS{-680, 0, -480, -280};

// The component must sit on an object that has a RectTransform. The reference returned is writable
// although the component is const.
RectTransform& RectOf(const Component& component) {
    return component.GetObject().Require<RectTransform>();
}

}  // namespace

void MonsterRaceLosePanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Require("textTitle", textTitle);
    f.Require("groupCoundown", groupCoundown);
    f.Require("groupBtns", groupBtns);
    f.Require("imageFlash", imageFlash);
    f.Require("imageFillCD", imageFillCD);
    f.Require("textCD", textCD);
    f.Require("btnRevive", btnRevive);
    f.Require("btnCountinue", btnCountinue);
    f.Operation("OnButtonClick_Revive", this, &MonsterRaceLosePanel::OnButtonClick_Revive);
    f.Operation("OnButtonClick_Continue", this, &MonsterRaceLosePanel::OnButtonClick_Continue);
}

void MonsterRaceLosePanel::SetInteractable(bool interactable) {
    groupCoundown->interactable = interactable;
    groupBtns->interactable = interactable;
}

void MonsterRaceLosePanel::OnAfterShow() {
    // The entrance sequence is bound to this panel, so one left from an earlier showing is stopped
    // before it can move the elements being reset.
    Tweens::Kill(*this);
    textTitle->SetAlpha(0);
    groupCoundown->SetAlpha(0);
    groupBtns->SetAlpha(0);
    // Input stays off through the entrance and returns in the sequence's last callback, so no
    // button can be pressed while it is still moving.
    SetInteractable(false);
    // Only one of the two buttons is active at a time; the end of the countdown swaps them.
    btnRevive->SetActive(true);
    btnCountinue->SetActive(false);
    imageFlash->SetColor(Color(1, 1, 1, 1));
    RectOf(*textTitle).SetAnchoredPosition({0, TITLE.start});
    RectOf(*groupCoundown).SetAnchoredPosition({0, COUNTDOWN.start});
    RectOf(*groupBtns).SetAnchoredPosition({0, BUTTONS.start});
    imageFillCD->SetFillAmount(1);
    textCD->SetText("5");

    // Append starts a new step and Join runs beside the one before it. The steps last 0.5, 0.3,
    // 0.5, 0.3 and 0.1 seconds, so input and the countdown begin after about 1.7 seconds.
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*imageFlash, 0, 0.5f).SetEase(Ease::OutQuad))
        .Append(Tweens::AnchoredMove(RectOf(*textTitle), Vec2(0, TITLE.appear), 0.3f).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(*textTitle, 1, 0.3f).SetEase(Ease::OutCubic))
        .AppendInterval(0.5f)
        .Append(Tweens::AnchoredMove(RectOf(*textTitle), Vec2(0, TITLE.show), 0.3f).SetEase(Ease::OutCubic))
        .Join(Tweens::AnchoredMove(RectOf(*groupCoundown), Vec2(0, COUNTDOWN.show), 0.3f))
        .Join(Tweens::AnchoredMove(RectOf(*groupBtns), Vec2(0, BUTTONS.show), 0.3f))
        .Join(Tweens::Fade(*groupCoundown, 1, 0.3f))
        .Join(Tweens::Fade(*groupBtns, 1, 0.3f))
        .AppendInterval(0.1f)
        .OnComplete([this] {
            SetInteractable(true);
            StartReviveCountdown();
        });
}

void MonsterRaceLosePanel::StartReviveCountdown() {
    Tweens::Fill(*imageFillCD, 0, REVIVE_SECONDS)
        .OnUpdate(
            [this] { textCD->SetText(std::to_string(static_cast<int>(std::ceil(imageFillCD->FillAmount() * 5)))); })
        .OnComplete([this] {
            // Once the time is up the revive offer is withdrawn and continuing becomes the only
            // choice.
            textCD->SetText("0");
            btnRevive->SetActive(false);
            btnCountinue->SetActive(true);
        });
}

void MonsterRaceLosePanel::OnButtonClick_Revive() {
    AdsController::Instance()->ShowReward(Guard([this] {
                                              // Runs only as the ad's reward callback. Input is
                                              // locked here so that nothing else is pressed during
                                              // the flash.
                                              SetInteractable(false);
                                              Tweens::Fade(*imageFlash, 1, 0.5f).SetEase(Ease::OutQuad).OnComplete([] {
                                                  AudioManager::Instance()->PlaySoundBtnUpgrade();
                                                  // The flash takes half a second, so the scene is
                                                  // looked up when it ends and skipped if it is gone.
                                                  if (auto* scene = MonsterRaceSceneManager::Instance().Get()) {
                                                      scene->ReviveGame();
                                                  }
                                              });
                                          }),
                                          "race_revive");
}

void MonsterRaceLosePanel::OnButtonClick_Continue() {
    // Locked at once, so a second press cannot start the exit again and call OutroGame twice.
    SetInteractable(false);
    AudioManager::Instance()->PlaySoundBtnClick();
    Tweens::AnchoredMove(RectOf(*textTitle), Vec2(0, TITLE.hide), 0.3f).SetEase(Ease::OutCubic);
    Tweens::AnchoredMove(RectOf(*groupCoundown), Vec2(0, COUNTDOWN.hide), 0.3f).SetEase(Ease::OutCubic);
    Tweens::AnchoredMove(RectOf(*groupBtns), Vec2(0, BUTTONS.hide), 0.3f).SetEase(Ease::OutCubic);
    Tweens::Fade(*textTitle, 0, 0.3f).SetEase(Ease::OutCubic);
    Tweens::Fade(*groupCoundown, 0, 0.3f).SetEase(Ease::OutQuad);
    // All six tweens last 0.3 seconds, so hanging the callback on this one starts the outro as the
    // whole exit ends.
    Tweens::Fade(*groupBtns, 0, 0.3f).SetEase(Ease::OutQuad).OnComplete([] {
        if (auto* scene = MonsterRaceSceneManager::Instance().Get()) scene->OutroGame();
    });
}

}  // namespace vx
