/*
 * Runs the ball-sort screen by switching its panels on and off and passing taps on to the board. A
 * play starts from a free play, an ad or a ticket; level changes, finished tubes and the win then
 * come in through the on... methods. onFinishLevel keeps the level's reward in currentRw, and
 * leaving the finish panel pays it through Credit before the board is asked for the next level. Ad
 * rewards arrive in callbacks, so the two that pay the finish reward first check that the panel is
 * still open.
 */
#include "minigames/ballsort/UIController.h"

#include <cmath>

#include "core/save/SavedData.h"
#include "core/services/RealTimeCounter.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "minigames/ballsort/BackgroundImage.h"
#include "minigames/ballsort/BoardManager.h"
#include "minigames/ballsort/MoveComponent.h"
#include "minigames/ballsort/NativeManager.h"
#include "minigames/ballsort/OwnAnimationFormular.h"
#include "minigames/ballsort/SortStartPanel.h"
#include "minigames/ballsort/ThemeManager.h"
#include "minigames/ballsort/ThemeThumb.h"
#include "platform/Platform.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"

namespace vx {

namespace {

constexpr std::string_view LEVEL_PARAMETER = "LevelSort";
constexpr std::string_view CHALLENGE = "CHALLENGE";
constexpr std::string_view GOLD_KEY = "gold";
constexpr std::string_view LOVE_KEY = "has_love";
// These two cap the icons that fly, not the amount credited.
constexpr int MOST_COIN_ICONS = 6;
constexpr int MOST_OTHER_ICONS = 4;
constexpr float SCATTER_SECONDS = 0.2f;
// Each further icon of a burst scatters this much farther out than the one before.
constexpr float SCATTER_STEP = 0.02f;
constexpr float FLY_SECONDS = 1;

/// The first object of that name anywhere below, nearest first: popups keep their parts inside their frame.
Object* FindBelow(const Object& root, std::string_view name) {
    // Searches breadth first, one whole level at a time, so a "Title" directly below the root wins
    // over one nested in a frame. The root itself is not compared, and the active state plays no
    // part.
    std::vector<const Object*> level{&root};
    while (!level.empty()) {
        std::vector<const Object*> next;
        for (const Object* object : level) {
            for (const auto& child : object->Children()) {
                if (child->name == name) return child.get();
                next.push_back(child.get());
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

// Dereferences INSTANCE unchecked, so code that can run while no board exists has to test it
// first, as OnEnable and onLevelChange do.
BoardManager& Board() {
    return *BoardManager::INSTANCE;
}

// Relies on the map's ascending keys: the last row whose key is not above the level wins. With the
// coin table, level 47 passes 0, 20 and 40, stops matching at 60 and gives 15. A level below the
// first key gets the first row's amount, and the table must not be empty.
int Lookup(const std::map<int, int>& table, int level) {
    int amount = table.begin()->second;
    for (const auto& [from, value] : table) {
        if (from <= level) amount = value;
    }
    return amount;
}

}  // namespace

// The rows of the three tables share their level bounds, and from level 200 on the last amount
// stays.
const std::map<int, int> UIController::DictionaryDiamond{{0, 3},  {20, 4},  {40, 5},  {60, 6},
                                                         {80, 7}, {100, 8}, {150, 9}, {200, 10}};
const std::map<int, int> UIController::DictionaryCoin{{0, 8},   {20, 10},  {40, 15},  {60, 20},
                                                      {80, 25}, {100, 30}, {150, 35}, {200, 40}};
// Each food amount is twice the coin amount of the same row.
const std::map<int, int> UIController::DictionaryApple{{0, 16},  {20, 20},  {40, 30},  {60, 40},
                                                       {80, 50}, {100, 60}, {150, 70}, {200, 80}};

VX_REGISTER(UIController);

void UIController::Describe(Fields& f) {
    f.Require("startPanel", startPanel);
    f.Require("getGiftBtn", getGiftBtn);
    f.Require("nextBtn", nextBtn);
    f.Require("finish", finish);
    f.Require("finishConfet", finishConfet);
    f.Require("play", play);
    f.Require("theme", theme);
    f.Require("rewardClaim", rewardClaim);
    f.Require("undoVideo", undoVideo);
    f.Require("undoButton", undoButton);
    f.Require("settingButton", settingButton);
    f.Require("backSpecialButton", backSpecialButton);
    f.Require("background", background);
    f.Require("goldReward", goldReward);
    f.Require("diamondReward", diamondReward);
    f.Require("appleReward", appleReward);
    f.Require("btnAddTube", btnAddTube);
    f.Require("goldRewardIcon", goldRewardIcon);
    f.Require("diamondRewardIcon", diamondRewardIcon);
    f.Require("appleRewardIcon", appleRewardIcon);
    f.Require("specialChoose", specialChoose);
    f.Require("specialOffer", specialOffer);
    f.Require("winBlock", winBlock);
    f.Require("greenButton", greenButton);
    f.Require("yellowButton", yellowButton);
    f.Require("levelText", levelText);
    f.Require("undoText", undoText);
    f.Require("rewardText", rewardText);
    f.Require("diamondText", diamondText);
    f.Require("appleText", appleText);
    f.Require("touchAudio", touchAudio);
    f.Require("finishAudio", finishAudio);
    f.Add("soundEnabled", soundEnabled);
    f.Operation("OnClick_StartGameFree", this, &UIController::OnClick_StartGameFree);
    f.Operation("OnClick_StartGameTicket", this, &UIController::OnClick_StartGameTicket);
    f.Operation("clickUndo", this, &UIController::clickUndo);
    f.Operation("clickReset", this, &UIController::clickReset);
    f.Operation("clickAddTube", this, &UIController::clickAddTube);
    f.Operation("clickNextLevel", this, &UIController::clickNextLevel);
    f.Operation("OnClick_Claimx3", this, &UIController::OnClick_Claimx3);
    f.Operation("clickGetReward", this, &UIController::clickGetReward);
    f.Operation("clickClaimReward", this, &UIController::clickClaimReward);
    f.Operation("clickUseNowReward", this, &UIController::clickUseNowReward);
    f.Operation("clickTheme", this, &UIController::clickTheme);
    f.Operation("clickCloseTheme", this, &UIController::clickCloseTheme);
    f.Operation("showSpecialChoose", this, &UIController::showSpecialChoose);
    f.Operation("clickPlaySpecial", this, &UIController::clickPlaySpecial);
    f.Operation("clickSkipSpecial", this, &UIController::clickSkipSpecial);
    f.Operation("clickBackSpecial", this, &UIController::clickBackSpecial);
    f.Operation("clickLoveGame", this, &UIController::clickLoveGame);
}

UIController::Currency UIController::RewardCurrency(int level) {
    // Multiples of 5 are tested before odd and even, so 10 and 15 both pay diamonds, while 7 pays
    // coins and 8 pays food.
    if (level % 5 == 0) return Currency::Diamond;
    return level % 2 != 0 ? Currency::Coin : Currency::Food;
}

int UIController::RewardAmount(int level) {
    switch (RewardCurrency(level)) {
        case Currency::Diamond: return Lookup(DictionaryDiamond, level);
        case Currency::Coin: return Lookup(DictionaryCoin, level);
        case Currency::Food: return Lookup(DictionaryApple, level);
    }
    // None of the three currencies gets here; the line gives the function a value on every path.
    return 0;
}

void UIController::OnCreate() {
    INSTANCE = this;
}

void UIController::OnDestroy() {
    // The test keeps a controller that is destroyed late from clearing the pointer of a newer one.
    if (INSTANCE == this) INSTANCE = nullptr;
}

void UIController::OnEnable() {
    startPanel->SetActive(true);
    play->SetActive(false);
    // The saved background shows from the start, not only once one is chosen.
    if (BoardManager::INSTANCE) {
        if (const BackgroundImage* saved = Board().themeManager->getCurrentBGImage()) setBackground(saved->sprite);
    }
}

void UIController::OnStart() {
    preloadAudio();
}

void UIController::preloadAudio() {
    // The original source is the first of the pool, and the loop starts at 1 to add three copies
    // beside it, four in all. onFinishTube uses one index for the sources and the busy flags, so
    // both lists must keep the same length.
    listCacheFinishAudio = {finishAudio};
    for (int i = 1; i < AUDIO_SOURCES; ++i) {
        Object& copy = Instantiate(finishAudio->GetObject(), finishAudio->GetObject().Parent());
        listCacheFinishAudio.emplace_back(copy.Require<AudioSource>());
    }
    _audioBusy.assign(listCacheFinishAudio.size(), false);
}

// Starting and levels.

void UIController::OnClick_StartGameFree() {
    MinigameParticipate& plays = MinigameData().sortGameDataRuntime.participate;
    if (plays.freeLeftCount <= 0) {
        // With no free play left, the tap only asks for an ad; the play starts in its callback.
        // The data is fetched again there instead of keeping a reference across the ad. From 0 the
        // count becomes 4, and this game takes none of them.
        AdsController::Instance()->ShowReward(Guard([this] {
                                                  MinigameData().sortGameDataRuntime.participate.freeLeftCount +=
                                                      ENERGY_FROM_AD;
                                                  StartPlay();
                                              }),
                                              "Sort_AddEnergy");
        return;
    }
    plays.freeLeftCount -= 1;
    // One reading of the clock serves both the test and the new time.
    const DateTime now = RealTimeCounter::Now();
    if (plays.CanParticipateFree(now)) plays.SetTimeCanParticipateFreeAddFiveMin(now);
    StartPlay();
}

void UIController::OnClick_StartGameTicket() {
    // Only a ticket held starts the game.
    const auto ticket = BagData().GetItem(TICKET_ITEM);
    // A bag without the item and an item with a count of 0 both leave the start panel as it is.
    if (!ticket || ticket->count <= 0) return;
    BagData().AddItem(TICKET_ITEM, -1);
    StartPlay();
}

// Takes no charge itself: each caller settles the free play, ad or ticket before calling it.
void UIController::StartPlay() {
    play->SetActive(true);
    startPanel->SetActive(false);
    FirebaseManager::Instance()->EventMinigameSort();
}

void UIController::onLevelChange(int level) {
    // Padded to two digits, so level 7 is logged as "07". It is set before the event, and the
    // later events of this level reuse it.
    levelParam = fmt::format("{:02}", level);
    LogEvent("Sort_Start", {{std::string(LEVEL_PARAMETER), levelParam}});
    levelText->SetText(fmt::format("LEVEL {}", level));
    winBlock->SetActive(false);
    updateUndoCount(UNDOS);
    if (BoardManager::INSTANCE) btnAddTube->SetInteractable(Board().canAddTube());
    // Level 1 goes without the start panel and leaves play as it was. From level 2 on, or when the
    // board holds a challenge, the panel shows and the controls are hidden until a play is
    // started.
    const bool showStart = level >= 2 || (BoardManager::INSTANCE && Board().isSpecial);
    startPanel->SetActive(showStart);
    if (showStart) play->SetActive(false);
}

// Unlike onLevelChange, this leaves the start panel and the play controls alone, since
// clickPlaySpecial has already turned play on. The level number is unused: text and events carry
// the challenge name instead.
void UIController::onLevelSpecial(int) {
    levelText->SetText(std::string(CHALLENGE));
    winBlock->SetActive(false);
    levelParam = CHALLENGE;
    LogEvent("Sort_Start", {{std::string(LEVEL_PARAMETER), levelParam}});
    updateUndoCount(UNDOS);
    if (BoardManager::INSTANCE) btnAddTube->SetInteractable(Board().canAddTube());
}

// The start panel and the challenge choice do not count as popups here.
bool UIController::isShowPopups() const {
    return finish->IsActive() || theme->IsActive() || rewardClaim->IsActive();
}

// In play.

void UIController::updateUndoCount(int count) {
    undoCount = count;
    const bool isOut = count <= 0;
    undoButton->SetSprite(isOut ? greenButton : yellowButton);
    undoVideo->SetActive(isOut);
    undoText->SetText(isOut ? "+5" : std::to_string(count));
}

void UIController::clickUndo() {
    if (undoCount <= 0) {
        LogEvent("Sort_Back", {{std::string(LEVEL_PARAMETER), levelParam}});
        // The ad only refills the count to 5; taking a move back needs another tap.
        AdsController::Instance()->ShowReward(Guard([this] { updateUndoCount(UNDOS); }), "Sort_Undo");
        return;
    }
    // An undo is spent only when the board reports that it took a move back.
    if (Board().doUndo()) updateUndoCount(undoCount - 1);
}

void UIController::clickReset() {
    LogEvent("Sort_Lose", {{std::string(LEVEL_PARAMETER), levelParam}});
    // A reset stays in play: the level is laid out again without the start panel or a second charge.
    const bool wasPlaying = play->IsActive();
    // play has to be read before this call, because a level change that comes through
    // onLevelChange hides it from level 2 on.
    Board().resetLevel();
    if (wasPlaying) {
        startPanel->SetActive(false);
        play->SetActive(true);
    }
}

void UIController::clickAddTube() {
    LogEvent("Sort_Tube", {{std::string(LEVEL_PARAMETER), levelParam}});
    // The event is logged at the tap, but the tube is added only in the ad's callback, which looks
    // the board up at that time.
    AdsController::Instance()->ShowReward(Guard([] { Board().checkAddTube(); }), "Add_Tube");
}

void UIController::SetInteractiveButtonTubes(bool on) {
    btnAddTube->SetInteractable(on);
}

void UIController::onTouchTube() {
    if (soundEnabled) touchAudio->Play();
}

void UIController::onFinishTube() {
    if (!soundEnabled) return;
    // Takes the first free source, so that tubes finished close together overlap instead of
    // cutting each other's sound off. A source stays busy for half a second, so a fifth finish
    // within that time is silent. Before preloadAudio has run the list is empty and nothing plays.
    for (std::size_t i = 0; i < listCacheFinishAudio.size(); ++i) {
        if (_audioBusy[i] || !listCacheFinishAudio[i]) continue;
        _audioBusy[i] = true;
        listCacheFinishAudio[i]->Play();
        doSmthAfter(AUDIO_BUSY_SECONDS, [this, i] { _audioBusy[i] = false; });
        return;
    }
}

// The block is lifted by onFinishLevel, and also by onLevelChange and onLevelSpecial, so it cannot
// outlast the level.
void UIController::onWinPending() {
    winBlock->SetActive(true);
}

// The finish panel.

void UIController::onFinishLevel() {
    winBlock->SetActive(false);
    const int level = BoardManager::getLevelIndex();
    const Currency currency = RewardCurrency(level);
    // Kept for the way out of the panel: nextLevel pays it once, claimx3 three times over, and
    // showSpecialChoose pays it and sets it to 0.
    currentRw = RewardAmount(level);
    diamondReward->SetActive(currency == Currency::Diamond);
    goldReward->SetActive(currency == Currency::Coin);
    appleReward->SetActive(currency == Currency::Food);
    const std::string amount = std::to_string(currentRw);
    (currency == Currency::Diamond ? diamondText
     : currency == Currency::Coin  ? rewardText
                                   : appleText)
        ->SetText(amount);
    getGiftBtn->SetActive(false);
    nextBtn->SetActive(true);
    // A challenge is offered on the normal levels that have one to give.
    specialOffer->SetActive(!Board().isSpecial && level >= 5 && level % 5 == 0);
    play->SetActive(false);
    finish->SetActive(true);
    finishConfet->SetActive(true);
    LogEvent("Sort_Win", {{std::string(LEVEL_PARAMETER), levelParam}});
}

// Works the currency out again from the board's current level index, so it has to run before the
// board moves on, or the amount could be paid in the next level's currency.
void UIController::Credit(int amount) {
    switch (RewardCurrency(BoardManager::getLevelIndex())) {
        case Currency::Diamond: return ShowAddDiamond(amount);
        case Currency::Coin: return ShowAddGold(amount);
        case Currency::Food: return ShowAddApple(amount);
    }
}

// Also puts the setting button back in place of the challenge's back button, as the finished level
// may have been a challenge.
void UIController::CloseFinish() {
    settingButton->SetActive(true);
    backSpecialButton->SetActive(false);
    finish->SetActive(false);
    finishConfet->SetActive(false);
}

void UIController::clickNextLevel() {
    AdsController::Instance()->ShowInter(Guard([this] { nextLevel(); }), "");
}

void UIController::nextLevel() {
    // CloseFinish hides the panel, so a second callback, or one that comes after the panel was
    // left, ends here and does not pay again.
    if (!finish->IsActive()) return;
    Credit(currentRw);
    Board().nextLevel();
    CloseFinish();
}

void UIController::OnClick_Claimx3() {
    AdsController::Instance()->ShowReward(Guard([this] { claimx3(); }), "Sort_X3");
}

void UIController::claimx3() {
    if (!finish->IsActive()) return;
    // The triple replaces the plain reward and is not added to it: at level 7 the 8 coins become
    // 24.
    Credit(3 * currentRw);
    Board().nextLevel();
    CloseFinish();
}

void UIController::clickGetReward() {
    LogEvent("Sort_Xclaim", {{std::string(LEVEL_PARAMETER), levelParam}});
    AdsController::Instance()->ShowReward(Guard([this] {
                                              // Whether a theme can be given is asked when the
                                              // ad's callback runs, not at the tap. With none to
                                              // give, the panel goes back to its plain reward and
                                              // the next control.
                                              if (ThemeManager& themes = *Board().themeManager; themes.canGetReward()) {
                                                  showReward();
                                                  return;
                                              }
                                              rewardText->SetText(std::to_string(currentRw));
                                              getGiftBtn->SetActive(false);
                                              nextBtn->SetActive(true);
                                          }),
                                          "Sort_GetReward");
}

void UIController::showReward() {
    if (ThemeThumb* cell = Board().themeManager->getReward()) showClaim(*cell);
    // Has to follow showClaim, which clears the flag. A theme given from the finish panel thus
    // leads on to the next level when used at once, while a claim opened through showClaim alone
    // stays on its screen.
    needNexLevelAfterClaim = true;
}

void UIController::clickClaimReward() {
    rewardClaim->SetActive(false);
    getGiftBtn->SetActive(true);
    // The next control stays, or the finish panel could not be left without an ad.
    nextBtn->SetActive(true);
}

void UIController::clickUseNowReward() {
    rewardClaim->SetActive(false);
    if (Object* holder = FindBelow(*rewardClaim, "ThumbContainer"); holder && holder->ChildCount() > 0) {
        // The cell in the popup is a full ThemeThumb, so choosing it here does the same as
        // choosing it in its grid. showClaim keeps it as the holder's first child.
        if (ThemeThumb* cell = holder->Child(0).Get<ThemeThumb>()) cell->Choose();
    }
    // The way on is clickNextLevel, so the interstitial and the payment of the level's reward
    // still take place.
    if (needNexLevelAfterClaim) clickNextLevel();
}

// Themes.

void UIController::clickTheme() {
    // Read before play is hidden below, for clickCloseTheme to restore.
    _isPlayingBeforeTheme = play->IsActive();
    theme->SetActive(true);
    play->SetActive(false);
}

void UIController::clickCloseTheme() {
    theme->SetActive(false);
    // The controls come back only where they were: not on the lesson, nor over the start panel.
    play->SetActive(_isPlayingBeforeTheme);
}

// Theme gold is read from the platform settings and is 0 until first saved; ShowAddGold credits
// UserData instead.
int UIController::getGold() {
    return Platform::Get().settings.GetInt(GOLD_KEY, 0);
}

void UIController::minusGold(int g) {
    // The balance stops at 0: taking 300 from 200 leaves 0, not -100. Nothing here tells the
    // caller that the gold fell short, so the price has to be checked beforehand.
    Platform::Get().settings.SetInt(GOLD_KEY, std::max(0, getGold() - g));
    Platform::Get().settings.Save();
}

void UIController::setBackground(const Asset<Texture>& sprite) {
    if (!sprite) return;
    background->sprite = sprite;
    const Camera& eye = *Board().sortCamera;
    const Vec2 size = background->Size();
    const float viewHeight = 2 * eye.orthographicSize;
    const float viewWidth = viewHeight * eye.Aspect();
    // The larger of the two ratios fills the whole view and lets the picture run over on the other
    // axis. An orthographic size of 5 with an aspect of 0.5 gives a view 5 wide and 10 high; a
    // picture of 4 by 5 needs 1.25 and 2, so it is scaled by 2. The sprite is set before its size
    // is read.
    background->GetObject().SetLocalScale(std::max(viewWidth / size.x, viewHeight / size.y));
}

// Moves the given cell itself into the popup, without copying it, and destroys the one shown
// before. Without a "ThumbContainer" nothing changes and the popup stays closed.
void UIController::showClaim(ThemeThumb& cell) {
    Object* holder = FindBelow(*rewardClaim, "ThumbContainer");
    if (!holder) return;
    if (holder->ChildCount() > 0) holder->Child(0).Destroy();
    cell.GetObject().SetParent(holder, false);
    cell.GetObject().name = "Thumb";
    // Scale and position are reset so that values from the cell's former place do not carry over.
    cell.GetObject().SetLocalScale(1);
    cell.GetObject().SetLocalPosition(Vec3(0));
    if (Object* title = FindBelow(*rewardClaim, "Title")) {
        if (Label* label = title->GetInChildren<Label>()) label->SetText(cell.ClaimTitle());
    }
    rewardClaim->SetActive(true);
    needNexLevelAfterClaim = false;
}

// Challenges.

void UIController::showSpecialChoose() {
    // The panel is hidden below, so a second tap cannot pay the reward again.
    if (!finish->IsActive()) return;
    // Leaving for the challenge pays the level's reward first.
    Credit(currentRw);
    // With 0 left, a later Credit of currentRw adds nothing, until onFinishLevel sets a new
    // reward.
    currentRw = 0;
    finish->SetActive(false);
    finishConfet->SetActive(false);
    specialChoose->SetActive(true);
}

void UIController::clickPlaySpecial() {
    play->SetActive(true);
    // During a challenge the back button stands in for the setting button; skipping, going back
    // and CloseFinish each swap them again.
    settingButton->SetActive(false);
    backSpecialButton->SetActive(true);
    specialChoose->SetActive(false);
    Board().loadSpecial();
}

// Pays nothing, since showSpecialChoose has already credited the finished level.
void UIController::clickSkipSpecial() {
    specialChoose->SetActive(false);
    Board().nextLevel();
    settingButton->SetActive(true);
    backSpecialButton->SetActive(false);
}

// Leaves the challenge unsolved and without a reward.
void UIController::clickBackSpecial() {
    settingButton->SetActive(true);
    backSpecialButton->SetActive(false);
    Board().nextLevel();
}

// The rest.

void UIController::clickLoveGame() {
    // Saved before the review is asked for, so the mark is kept even when there is no
    // NativeManager.
    Platform::Get().settings.SetInt(LOVE_KEY, 1);
    Platform::Get().settings.Save();
    if (NativeManager::INSTANCE) NativeManager::INSTANCE->showInAppReview();
}

void UIController::ShowAddGold(int g) {
    if (g <= 0) return;
    // At most six icons fly whatever the amount: 40 coins show 6 icons and credit 40, while 3
    // would show 3. Amounts of 0 or less have already returned.
    FlyIcons(goldRewardIcon, std::min(g, MOST_COIN_ICONS));
    UserData().AddCoin(g, "");
}

void UIController::ShowAddDiamond(int g) {
    if (g <= 0) return;
    FlyIcons(diamondRewardIcon, std::min(g, MOST_OTHER_ICONS));
    UserData().AddDiamond(g, "");
}

void UIController::ShowAddApple(int g) {
    if (g <= 0) return;
    FlyIcons(appleRewardIcon, std::min(g, MOST_OTHER_ICONS));
    UserData().AddFood(g, "");
}

// Sends clones of the icon out in random directions and then on to the setting button. The credit
// does not wait for them, so the flight is only for show.
void UIController::FlyIcons(const Ref<Object>& icon, int count) {
    const Vec3 start = icon->Position();
    const Vec3 goal = settingButton->Position();
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        Object& clone = Instantiate(*icon, &GetObject());
        clone.SetActive(true);
        clone.SetPosition(start);
        const float angle = glm::radians(static_cast<float>(random.Range(0, 360)));
        // Cosine and sine give a direction of length 1, which the factor stretches: the first icon
        // lands 1 unit away, the sixth 1.1.
        const Vec3 scatter = start + (1 + SCATTER_STEP * i) * Vec3(std::cos(angle), std::sin(angle), 0);
        MoveComponent& move = clone.Require<MoveComponent>();
        move.moveTo(scatter, SCATTER_SECONDS)
            .thenMoveTo(goal, FLY_SECONDS + random.Range(-0.1f, 0.3f), OwnAnimationFormular::EASE_INQUINT);
        Ref<Object> made = clone;
        // Each clone removes itself at the end of its path. The action holds a Ref and tests it,
        // as the clone may already be gone by then.
        move.setEndAction([made] {
            if (made) made->Destroy();
        });
    }
}

}  // namespace vx
