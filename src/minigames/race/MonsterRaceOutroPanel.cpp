/*
 * Works out the prize of a finished race, animates the result and carries out the player's choice
 * of what comes next. Init runs when the race is won or lost and stores the result and reward row;
 * OnPreShow runs later, turns the place into a prize and builds the animation. The win buttons
 * call Pay and then Finish, which fades out and restarts through the scene manager; retry skips
 * Pay, and home unloads the race scene. Icon and payment both take their currency from the stored
 * level, so they agree.
 */
#include "minigames/race/MonsterRaceOutroPanel.h"

#include "base/Format.h"
#include "core/save/SavedData.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/save/records/UserDataRuntime.h"
#include "core/services/AudioManager.h"
#include "core/services/FontHandler.h"
#include "core/services/LocalizationData.h"
#include "core/services/VibrationExtension.h"
#include "core/startup/SingletonSceneManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/race/MonsterRaceSceneManager.h"
#include "minigames/race/MonsterRaceUIController.h"
#include "minigames/race/MonstersRacingController.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {

VX_REGISTER(MonsterRaceOutroPanel);

namespace {

constexpr std::string_view PLACEMENT = "Minigame_race_x3";
constexpr float STAR_START_SCALE = 5;

}  // namespace

void StarPoint::Describe(Fields& f) {
    // Added, not required, so a star may come without a burst; the star callback checks for null
    // before playing it.
    f.Add("particleStarBurst", particleStarBurst);
    f.Require("imageStar", imageStar);
}

void MonsterRaceOutroPanel::Describe(Fields& f) {
    BasePanel::Describe(f);
    f.Require("imageFlash", imageFlash);
    f.Require("starPoint1", starPoint1);
    f.Require("starPoint2", starPoint2);
    f.Require("starPoint3", starPoint3);
    f.Require("groupHeader", groupHeader);
    f.Require("groupStars", groupStars);
    f.Require("groupReward", groupReward);
    f.Require("buttonRetry", buttonRetry);
    f.Require("buttonHome", buttonHome);
    f.Require("buttonX3Prize", buttonX3Prize);
    f.Require("buttonCountinue", buttonCountinue);
    f.Require("unlockPanel", unlockPanel);
    f.Require("winRigbon", winRigbon);
    f.Require("loseRigbon", loseRigbon);
    f.Require("imageUnlockPetBG", imageUnlockPetBG);
    f.Require("imageUnlockPetFG", imageUnlockPetFG);
    f.Require("textUnlockProgress", textUnlockProgress);
    f.Require("moneyReward", moneyReward);
    f.Require("diamondReward", diamondReward);
    f.Require("foodReward", foodReward);
    f.Require("textDiamond", textDiamond);
    f.Require("textGold", textGold);
    f.Require("textFood", textFood);
    f.Require("localizex3Reward", localizex3Reward);
    f.Require("textx3Reward", textx3Reward);
    f.Operation("OnButtonClick_X3Reward", this, &MonsterRaceOutroPanel::OnButtonClick_X3Reward);
    f.Operation("OnButtonClick_Continue", this, &MonsterRaceOutroPanel::OnButtonClick_Continue);
    f.Operation("OnButtonClick_Retry", this, &MonsterRaceOutroPanel::OnButtonClick_Retry);
    f.Operation("OnClickBtn_Home", this, &MonsterRaceOutroPanel::OnClickBtn_Home);
}

void MonsterRaceOutroPanel::OnCreate() {
    textx3Reward->SetFont(FontHandler::GetFontAsset(true));
    textx3Reward->SetText("<sprite=0> x3 " + localizex3Reward->GetText());
}

RaceRewardCurrency MonsterRaceOutroPanel::Currency() const {
    return MonsterRaceRewards::CurrencyOf(_level);
}

// Must run before the panel is shown, since OnPreShow reads the result, level and reward row kept
// here. On a win the saved level has already been raised: winning the first track gives level 1,
// which is odd and pays coins from the row with key 0, so first place is worth 30.
void MonsterRaceOutroPanel::Init(bool isWin, bool /*hasUnlock*/, const Asset<Sprite>& unlockSprite, float from,
                                 float to) {
    _isWin = isWin;
    _to = to;
    _level = MinigameData().monsterRaceDataRuntime.level;
    _currentReward = MonsterRaceRewards::RewardOf(_level);
    buttonRetry->SetActive(!isWin);
    buttonHome->SetActive(!isWin);
    buttonCountinue->SetActive(isWin);
    buttonX3Prize->SetActive(isWin);
    winRigbon->SetActive(isWin);
    loseRigbon->SetActive(!isWin);
    imageUnlockPetBG->SetSprite(unlockSprite);
    imageUnlockPetFG->SetSprite(unlockSprite);
    imageUnlockPetFG->SetFillAmount(from);
    // The fraction 0.25 reads 25%; the cast drops decimals instead of rounding.
    textUnlockProgress->SetText(Format("{0}%", static_cast<int>(from * 100)));
}

void MonsterRaceOutroPanel::OnPreShow() {
    BasePanel::OnPreShow();
    // The panel is reused from race to race; a tween left from an earlier showing would fight the
    // new sequence over the same alphas and scales.
    Tweens::Kill(*this);
    imageFlash->SetColor(Color(1, 1, 1, 1));
    unlockPanel->SetLocalScale(0);
    for (CanvasGroup* group : {groupHeader.Get(), groupStars.Get(), groupReward.Get()}) group->SetAlpha(0);
    // Stays off until the last step of the sequence, so the reward group takes no input while the
    // result is still playing.
    groupReward->interactable = false;
    for (const StarPoint* star : {&starPoint1, &starPoint2, &starPoint3}) {
        star->imageStar->SetColor(Color(1, 1, 1, 0));
        star->imageStar->GetObject().SetLocalScale(STAR_START_SCALE);
    }

    const MonstersRacingController* lanes = MonstersRacingController::Instance();
    // Place 0 stands for no racing controller, and ForPlace pays nothing for it. A loss has a
    // prize of 0 whatever the place.
    const int place = lanes ? lanes->PlayerPlace() : 0;
    _prizeRecive = _isWin ? _currentReward.ForPlace(place) : 0;
    const RaceRewardCurrency currency = Currency();
    moneyReward->SetActive(_isWin && currency == RaceRewardCurrency::Coin);
    diamondReward->SetActive(_isWin && currency == RaceRewardCurrency::Diamond);
    foodReward->SetActive(_isWin && currency == RaceRewardCurrency::Food);
    const std::string prize = "+" + std::to_string(_prizeRecive);
    // All three labels get the text, though at most one of the three reward objects is active.
    for (Label* text : {textDiamond.Get(), textGold.Get(), textFood.Get()}) text->SetText(prize);

    // Steps run in the order appended, and Join runs beside the step before it. Three stars add
    // 0.5 + 0.5 + 0.2 + 0.5 + 0.2 = 1.9 seconds before the reward appears; a loss adds none.
    Tween sequence = Tweens::Sequence(*this)
                         .Append(Tweens::Fade(*imageFlash, 0, 0.5f).SetEase(Ease::OutQuad))
                         .AppendInterval(1.5f)
                         .Append(Tweens::Fade(*groupHeader, 1, 0.5f).SetEase(Ease::OutCubic))
                         .Join(Tweens::Fade(*groupStars, 1, 0.6f).SetEase(Ease::OutSine))
                         .AppendInterval(0.5f);
    if (_isWin) {
        const int stars = place == 1 ? 3 : place == 2 ? 2 : 1;
        const StarPoint* points[3] = {&starPoint1, &starPoint2, &starPoint3};
        for (int i = 0; i < stars; ++i) {
            // The callback below keeps a reference to the star member, not to the local array, so
            // it stays valid after this method returns, for as long as the panel lives.
            const StarPoint& star = *points[i];
            sequence.Append(Tweens::Fade(*star.imageStar, 1, 0.5f).SetEase(Ease::OutCubic))
                .Join(Tweens::Scale(star.imageStar->GetObject(), 1, 0.5f).SetEase(Ease::OutSine))
                .AppendCallback([&star] {
                    if (star.particleStarBurst) star.particleStarBurst->Play();
                    AudioManager::Instance()->PlaySoundStar();
                });
            if (i > 0) sequence.AppendInterval(0.2f);
        }
    }
    sequence.Append(Tweens::Fade(*groupReward, 1, 0.5f).SetEase(Ease::OutQuad)).AppendCallback([this] {
        groupReward->interactable = true;
    });
}

// Pays the prize worked out in OnPreShow, in the currency of the stored level: a 30 coin prize
// paid with TRIPLE adds 90. It keeps no record of having paid, so each call pays again.
void MonsterRaceOutroPanel::Pay(int times) const {
    const int amount = _prizeRecive * times;
    switch (Currency()) {
        case RaceRewardCurrency::Diamond: UserData().AddDiamond(amount, PLACEMENT); break;
        case RaceRewardCurrency::Coin: UserData().AddCoin(amount, PLACEMENT); break;
        case RaceRewardCurrency::Food: UserData().AddFood(amount, PLACEMENT); break;
    }
}

void MonsterRaceOutroPanel::OnButtonClick_X3Reward() {
    AdsController::Instance()->ShowReward(Guard([this] {
                                              Pay(TRIPLE);
                                              // The stored level counts the win just made, so
                                              // level - 1 is the index of the track that earned
                                              // the prize: 1 gives track 0.
                                              FirebaseManager::Instance()->Event_MonsterRaceXClaim(_level - 1);
                                              AudioManager::Instance()->PlaySoundBtnClick();
                                              VibrationExtension::VibCollectPrize();
                                              Finish();
                                          }),
                                          "race_x3");
}

void MonsterRaceOutroPanel::OnButtonClick_Continue() {
    // Locked before the ad is asked for, so the reward group takes no second tap while the first
    // is being handled.
    groupReward->interactable = false;
    AdsController::Instance()->ShowInter(Guard([this] {
                                             Pay(1);
                                             AudioManager::Instance()->PlaySoundBtnClick();
                                             VibrationExtension::VibCollectPrize();
                                             Finish();
                                         }),
                                         "race_continue");
}

// A loss earns nothing, so there is no Pay; the saved level was not raised, so Finish leads back
// to the same track.
void MonsterRaceOutroPanel::OnButtonClick_Retry() {
    groupReward->interactable = false;
    AdsController::Instance()->ShowInter(Guard([this] {
                                             AudioManager::Instance()->PlaySoundBtnClick();
                                             Finish();
                                         }),
                                         "race_retry");
}

void MonsterRaceOutroPanel::OnClickBtn_Home() {
    groupReward->interactable = false;
    // Goes round Finish: the race scene is unloaded with the Return outcome instead of being set
    // up again.
    AdsController::Instance()->ShowInter(Guard([] {
                                             AudioManager::Instance()->PlaySoundBtnClose();
                                             SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(
                                                 SingletonSceneManager::RaceOutcome::Return);
                                         }),
                                         "race_to_home");
}

// The restart waits for the fade to complete, so the next track is set up behind the faded-in
// image. Without a scene manager it stops after locking the reward group.
void MonsterRaceOutroPanel::Finish() {
    groupReward->interactable = false;
    MonsterRaceSceneManager* scene = MonsterRaceSceneManager::Instance().Get();
    if (!scene) return;
    scene->monsterRaceUIController->DoFadeIn([scene] { scene->RestartRace(); });
}

}  // namespace vx
