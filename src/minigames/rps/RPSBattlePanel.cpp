/*
 * Plays a card match as a loop of four states: draw, select, stand by and conclude.
 * DoMoveNextBattleState advances the state and starts the routine of the next phase, and each
 * routine calls it again when done; only the select state waits for a click. Decided rounds add to
 * the counters until one side has more than half of the match length, and the result then goes to
 * the screen. InitMatch must come before StartMatch, and StopMatch ends all routines and puts the
 * cards back.
 */
#include "minigames/rps/RPSBattlePanel.h"

#include <numeric>

#include "base/Error.h"
#include "core/save/records/MinigameDataRuntime.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "minigames/rps/RPSScreen.h"

namespace vx {

namespace {

constexpr float DEAL_SECONDS = 0.4f;
constexpr float HIDE_SECONDS = 0.3f;
constexpr float TO_FIGHT_SECONDS = 0.75f;
constexpr float COUNTDOWN_STEP_SECONDS = 0.8f;
constexpr float TEXT_SECONDS = 0.3f;
// Has to outlast the fight, which runs at the same time: 1 + 0.5 + 0.3 + 0.15 + 0.15 = 2.1 seconds
// to the clash, then up to 1.5 for the loser's flight, 3.6 in all. Change the fight's timings and
// this together.
constexpr float OUTCOME_DELAY_SECONDS = 4;
constexpr float REVEAL_SECONDS = 1;
constexpr float SPREAD_APART = 200;
constexpr float FLY_AWAY = 1200;
constexpr float FIGHT_SCALE = 1.4f;
/// After this many matches won in a row the computer takes every match.
constexpr int STREAK_LIMIT = 3;

RPSElements RandomElement() {
    // The upper bound is exclusive, so the draw gives 0, 1 or 2, one for each element.
    return static_cast<RPSElements>(Random::Shared().Range(0, 3));
}

}  // namespace

VX_REGISTER(RPSBattlePanel);

void RPSBattlePanel::Describe(Fields& f) {
    f.Require("rpsScreen", rpsScreen);
    f.Require("rpsElementCardPrefab", rpsElementCardPrefab);
    f.Require("playerCardHolders", playerCardHolders);
    f.Require("enemyCardHolders", enemyCardHolders);
    f.Require("fightCardHolder", fightCardHolder);
    f.Require("playerCardHolderCenter", playerCardHolderCenter);
    f.Require("enemyCardHolderCenter", enemyCardHolderCenter);
    f.Require("playerCardPositions", playerCardPositions);
    f.Require("enemyCardPositions", enemyCardPositions);
    f.Require("playerDrawCardPos", playerDrawCardPos);
    f.Require("enemyDrawCardPos", enemyDrawCardPos);
    f.Require("playerFightCardPos", playerFightCardPos);
    f.Require("enemyFightCardPos", enemyFightCardPos);
    f.Require("Result", Result);
    f.Require("groupCountdown", groupCountdown);
    f.Require("hitParticle", hitParticle);
    f.Require("flashImage", flashImage);
    f.Require("countdownAudioClip", countdownAudioClip);
    f.Require("matches", matches);
    f.Require("winSprite", winSprite);
    f.Require("loseSprite", loseSprite);
    f.Operation("OnClick_Close", this, &RPSBattlePanel::OnClick_Close);
}

void RPSBattlePanel::Validate() const {
    Expect(!playerCardPositions.empty(), "needs a slot in each hand");
    // A single slot order is applied to both hands, so an index valid for one must be valid for
    // the other.
    Expect(enemyCardPositions.size() == playerCardPositions.size(),
           "both hands take one order of slots, so need as many");
    Expect(matches.size() >= 5, "needs a marker for each of the five rounds of the longest match");
    // InitMatch shows and hides the holders through the markers' parents.
    for (const Ref<Image>& marker : matches) Expect(marker->GetObject().Parent(), "every marker needs a holder");
}

void RPSBattlePanel::InitMatch(int length, RPSAreaDataRuntime& rpsAreaDataRuntime) {
    // Routines and tweens of an earlier match must end before the counters and cards they use are
    // reset.
    StopMatch();
    // Only the address is kept, and the streak is written through it when the match ends, so the
    // record must outlive the match.
    _rpsAreaDataRuntime = &rpsAreaDataRuntime;
    AIWinCount = 0;
    playerWinCount = 0;
    currentMatch = 0;
    maxMatch = length;
    for (int i = 0; i < std::ssize(matches); ++i) {
        matches[i]->GetObject().SetActive(false);
        // The holder shows that a round exists, the marker inside it how it ended. For a match of
        // 3 with five markers, the first three holders appear, all still empty.
        matches[i]->GetObject().Parent()->SetActive(i < maxMatch);
    }
    // Hands only grow to the number of slots; cards from an earlier match are used again.
    TopUpHand(_listPlayerCard, *playerCardHolders, playerCardPositions.size());
    TopUpHand(_listEnemyCard, *enemyCardHolders, enemyCardPositions.size());
    for (const Ref<RPSElementCard>& card : _listPlayerCard) card->DoMoveCardInstantly(*playerDrawCardPos);
    for (const Ref<RPSElementCard>& card : _listEnemyCard) card->DoMoveCardInstantly(*enemyDrawCardPos);
    for (const auto* hand : {&_listPlayerCard, &_listEnemyCard}) {
        for (const Ref<RPSElementCard>& card : *hand) {
            card->SetCardClickable(false);
            card->SetIndex(-1);
        }
    }
    // An empty selection is what tells DrawPhase that this is the first deal.
    _playerSelectedCard = {};
    _enemySelectedCard = {};
    RpsBattleState = RPSBattleState::Draw;
    Result->SetText("");
}

void RPSBattlePanel::TopUpHand(std::vector<Ref<RPSElementCard>>& hand, Object& holder, size_t size) {
    while (hand.size() < size) hand.emplace_back(&rpsElementCardPrefab.Instantiate(&holder));
}

void RPSBattlePanel::StopMatch() {
    StopAllRoutines();
    // Tweens are killed before the values are set, as a tween still running would overwrite them.
    Tweens::KillWithComponents(groupCountdown->GetObject());
    Tweens::KillWithComponents(flashImage->GetObject());
    groupCountdown->SetAlpha(1);
    groupCountdown->GetObject().SetLocalScale(1);
    flashImage->SetColor(Color(1, 1, 1, 0));
    for (const auto& [hand, holder] :
         {std::pair{&_listPlayerCard, playerCardHolders.Get()}, std::pair{&_listEnemyCard, enemyCardHolders.Get()}}) {
        // The two played cards may still hang under the fight holder, enlarged, so every card gets
        // its own holder, scale and rotation back.
        for (const Ref<RPSElementCard>& card : *hand) {
            card->DoStopAll();
            card->GetObject().SetParent(holder);
            card->GetObject().SetLocalScale(1);
            card->GetObject().SetLocalEuler(Vec3(0));
            card->SetCardClickable(false);
        }
    }
}

void RPSBattlePanel::StartMatch() {
    RpsBattleState = RPSBattleState::Draw;
    StartRoutine(DrawPhase());
}

// The state is changed before the phase starts, so the code of that phase already sees its own
// state.
void RPSBattlePanel::DoMoveNextBattleState() {
    switch (RpsBattleState) {
        case RPSBattleState::Draw:
            RpsBattleState = RPSBattleState::Select;
            ShowResult("Select a card!");
            // No routine starts here: the match rests until a click on a card calls this method
            // again.
            for (const Ref<RPSElementCard>& card : _listPlayerCard) card->SetCardClickable(true);
            break;
        case RPSBattleState::Select:
            RpsBattleState = RPSBattleState::StandBy;
            StartRoutine(StandByPhase());
            break;
        case RPSBattleState::StandBy:
            RpsBattleState = RPSBattleState::Conclude;
            StartRoutine(ConcludePhase());
            break;
        case RPSBattleState::Conclude:
            RpsBattleState = RPSBattleState::Draw;
            StartRoutine(DrawPhase());
            break;
    }
}

void RPSBattlePanel::ShowResult(const std::string& text) {
    Result->SetText(text);
    TextAnimation();
}

void RPSBattlePanel::TextAnimation() {
    Object& block = groupCountdown->GetObject();
    // Ends the previous text's fade, which would otherwise work against the new one on the same
    // group.
    Tweens::KillWithComponents(block);
    groupCountdown->SetAlpha(0);
    block.SetLocalScale(1.2f);
    Tweens::Fade(*groupCountdown, 1, TEXT_SECONDS).SetRealTime();
    Tweens::Scale(block, 1, TEXT_SECONDS).SetRealTime();
}

std::vector<int> RPSBattlePanel::NewSlotOrder() const {
    std::vector<int> order(playerCardPositions.size());
    std::iota(order.begin(), order.end(), 0);
    // A Fisher-Yates shuffle. From 0, 1, 2, a draw of 0 at i = 2 gives 2, 1, 0, and a draw of 1 at
    // i = 1 leaves it so. The bound i + 1 lets an entry stay in its place.
    for (int i = static_cast<int>(std::ssize(order)) - 1; i > 0; --i)
        std::swap(order[i], order[Random::Shared().Range(0, i + 1)]);
    return order;
}

// Gathers the hand at the centre after giving each card its new slot index, which Spread then
// reads. The arguments are taken by value because the routine goes on after the caller's
// expression has ended.
Routine RPSBattlePanel::Shuffle(std::vector<Ref<RPSElementCard>> hand, Ref<Object> center, std::vector<int> order) {
    for (int i = 0; i < std::ssize(hand); ++i) hand[i]->SetIndex(order.at(i));
    Tween last;
    for (const Ref<RPSElementCard>& card : hand) last = card->DoMoveCard(*center, DEAL_SECONDS);
    // All moves start together and last equally long, so waiting for the last one covers the whole
    // hand.
    co_await last;
}

Routine RPSBattlePanel::Spread(std::vector<Ref<RPSElementCard>> hand, std::vector<Ref<Object>> slots) {
    Tween last;
    for (const Ref<RPSElementCard>& card : hand) last = card->DoMoveCard(*slots.at(card->Index), DEAL_SECONDS);
    co_await last;
}

Routine RPSBattlePanel::DrawPhase() {
    ShowResult("Draw Phase");
    // Later draws replace only the card that was played; the others keep their elements from round
    // to round.
    const bool isFirstDeal = !_playerSelectedCard;
    const auto pick = [this](RPSElementCard& card) { OnClickSelectElemtalCard(card); };
    if (isFirstDeal) {
        for (int i = static_cast<int>(std::ssize(_listPlayerCard)) - 1; i >= 0; --i) {
            RPSElementCard& card = *_listPlayerCard[i];
            card.Init(RandomElement(), i, pick);
            card.SetCardClickable(false);
            card.DoShowCardInstantly();
        }
        for (int i = static_cast<int>(std::ssize(_listPlayerCard)) - 1; i >= 0; --i) {
            // Waits for each card in turn, so a hand of three takes 3 × 0.4 = 1.2 seconds to deal.
            co_await _listPlayerCard[i]->DoMoveCard(*playerCardPositions.at(i), DEAL_SECONDS);
        }
    } else {
        RPSElementCard& card = *_playerSelectedCard;
        card.DoStopAll();
        card.GetObject().SetParent(playerCardHolders.Get());
        card.GetObject().SetLocalScale(1);
        // The card that was played returns as a new one: a fresh element, but the slot index it
        // had, until the shuffle gives it another.
        card.Init(RandomElement(), card.Index, pick);
        card.SetCardClickable(false);
        card.DoShowCardInstantly();
        card.DoMoveCardInstantly(*playerDrawCardPos);
        co_await card.DoMoveCard(*playerCardPositions.at(card.Index), DEAL_SECONDS);
    }
    // Both hands take the same new order of slots.
    const std::vector<int> order = NewSlotOrder();
    co_await Shuffle(_listPlayerCard, playerCardHolderCenter, order);
    // The computer deals while the player's hand spreads.
    const RoutineHandle enemy = StartRoutine(DealEnemy(isFirstDeal, order));
    co_await Spread(_listPlayerCard, playerCardPositions);
    // The first deal of the computer takes longer than the player's spread. With three cards it
    // needs 1.2 + 0.4 + 0.4 = 2 seconds against 0.4, and selecting must not begin before both
    // hands lie in place.
    co_await enemy;
    DoMoveNextBattleState();
}

// The computer's cards are dealt face down without an element being rolled; the one it plays gets
// its element in GetEnemySelectedCard.
Routine RPSBattlePanel::DealEnemy(bool isFirstDeal, std::vector<int> order) {
    if (isFirstDeal) {
        for (int i = static_cast<int>(std::ssize(_listEnemyCard)) - 1; i >= 0; --i) {
            RPSElementCard& card = *_listEnemyCard[i];
            card.SetIndex(i);
            card.SetCardClickable(false);
            card.DoHideCardInstantly();
        }
        for (int i = static_cast<int>(std::ssize(_listEnemyCard)) - 1; i >= 0; --i) {
            co_await _listEnemyCard[i]->DoMoveCard(*enemyCardPositions.at(i), DEAL_SECONDS);
        }
    } else {
        RPSElementCard& card = *_enemySelectedCard;
        card.DoStopAll();
        card.GetObject().SetParent(enemyCardHolders.Get());
        card.GetObject().SetLocalScale(1);
        card.DoHideCardInstantly();
        card.DoMoveCardInstantly(*enemyDrawCardPos);
        co_await card.DoMoveCard(*enemyCardPositions.at(card.Index), DEAL_SECONDS);
    }
    // The same order goes to both hands, so equal list positions end up in equal slots.
    co_await Shuffle(_listEnemyCard, enemyCardHolderCenter, std::move(order));
    co_await Spread(_listEnemyCard, enemyCardPositions);
}

void RPSBattlePanel::OnClickSelectElemtalCard(RPSElementCard& elementalCard) {
    // The first click moves the state on at once, so a second click in the same round finds
    // another state and is ignored.
    if (RpsBattleState != RPSBattleState::Select) return;
    // Must be set first, because the computer's choice reads the element of the player's card.
    _playerSelectedCard = &elementalCard;
    _enemySelectedCard = &GetEnemySelectedCard();
    DoMoveNextBattleState();
}

// Decides the round before the computer has a card. With firstTimeInDay set the computer loses
// every round, and below the streak limit each round is an even chance. From the limit on it loses
// only the rounds with an odd index: in a match of 3 it takes rounds 0 and 2 and wins 2 to 1, in a
// match of 5 it wins 3 to 2.
bool RPSBattlePanel::CheckAILoseCondition() const {
    if (_rpsAreaDataRuntime->firstTimeInDay) return true;
    if (_rpsAreaDataRuntime->winCount < STREAK_LIMIT) return Random::Shared().Value() < 0.5f;
    return currentMatch % 2 == 1;
}

RPSElementCard& RPSBattlePanel::GetEnemySelectedCard() {
    const bool isLosing = CheckAILoseCondition();
    // The random pick settles only which card of the hand moves. Its element is then derived from
    // the player's element and the result already decided.
    RPSElementCard& card = *_listEnemyCard.at(Random::Shared().Range(0, static_cast<int>(_listEnemyCard.size())));
    const RPSElements player = _playerSelectedCard->CurrentRPSElement;
    card.Init(isLosing ? Beats(player) : BeatenBy(player), card.Index, {});
    return card;
}

Routine RPSBattlePanel::StandByPhase() {
    Result->SetText("Stand by");
    _playerSelectedCard->GetObject().SetParent(fightCardHolder.Get());
    _enemySelectedCard->GetObject().SetParent(fightCardHolder.Get());
    TextAnimation();
    for (const Ref<RPSElementCard>& card : _listPlayerCard) card->SetCardClickable(false);
    _playerSelectedCard->DoHideCard(HIDE_SECONDS);
    _playerSelectedCard->DoMoveCard(*playerFightCardPos, TO_FIGHT_SECONDS);
    // Both cards travel equally long, so one wait covers both, and the player's card is face down
    // well before it arrives.
    co_await _enemySelectedCard->DoMoveCard(*enemyFightCardPos, TO_FIGHT_SECONDS);
    DoMoveNextBattleState();
}

// Counts down in three steps of 0.8 seconds, 2.4 in all, before the round is settled.
Routine RPSBattlePanel::ConcludePhase() {
    AudioManager& audio = *AudioManager::Instance();
    Result->SetText("3");
    audio.PlaySoundSFX(countdownAudioClip);
    TextAnimation();
    co_await RealSeconds(COUNTDOWN_STEP_SECONDS);
    for (const char* count : {"2", "1"}) {
        audio.PlaySoundSFX(countdownAudioClip);
        Result->SetText(count);
        groupCountdown->SetAlpha(0);
        groupCountdown->GetObject().SetLocalScale(Vec3(5, 1, 1));
        TextAnimation();
        co_await RealSeconds(COUNTDOWN_STEP_SECONDS);
    }
    ConcludeMatch();
}

void RPSBattlePanel::ConcludeMatch() {
    const int outcome = Compare(_playerSelectedCard->CurrentRPSElement, _enemySelectedCard->CurrentRPSElement);
    // A draw sets no marker and leaves currentMatch alone, so the same round is played again with
    // the same index.
    if (outcome != 0) {
        Image& marker = *matches.at(currentMatch);
        marker.SetSprite(outcome > 0 ? winSprite : loseSprite);
        marker.GetObject().SetActive(true);
        ++currentMatch;
        (outcome > 0 ? playerWinCount : AIWinCount) += 1;
    }
    // The fight and the delayed result run side by side; the result does not wait for the
    // animation, only for its own delay.
    StartRoutine(FightAnimation(outcome));
    StartRoutine(ApplyLater(outcome));
}

Routine RPSBattlePanel::ApplyLater(int) {
    // Compared as a fraction, so a side needs a true majority: for a match of 3 the half is 1.5
    // and 2 wins decide it, for 5 it is 2.5 and 3 wins do.
    const float half = static_cast<float>(maxMatch) / 2;
    const bool isLost = AIWinCount > half;
    const bool isWon = !isLost && playerWinCount > half;
    co_await RealSeconds(OUTCOME_DELAY_SECONDS);
    if (isLost) {
        // A lost match ends the streak that CheckAILoseCondition reads, and a won one lengthens
        // it.
        _rpsAreaDataRuntime->winCount = 0;
        rpsScreen->OnLoseBetting();
    } else if (isWon) {
        _rpsAreaDataRuntime->winCount += 1;
        rpsScreen->OnWinBetting();
    } else {
        // Nobody has the majority yet, so the match goes back to the draw phase.
        DoMoveNextBattleState();
    }
}

Routine RPSBattlePanel::FightAnimation(int outcome) {
    Object& player = _playerSelectedCard->GetObject();
    Object& enemy = _enemySelectedCard->GetObject();
    _playerSelectedCard->DoShowCard(REVEAL_SECONDS);
    co_await _enemySelectedCard->DoShowCard(REVEAL_SECONDS);
    co_await RealSeconds(0.5f);
    // The heights are read before the cards move, as both the rush and the winner's return aim at
    // them.
    const float playerY = player.LocalPosition().y;
    const float enemyY = enemy.LocalPosition().y;
    // The cards first draw back from each other by 200 and grow, the player's downwards and the
    // computer's upwards.
    Tweens::LocalMove(player, Tweens::Axis::Y, playerY - SPREAD_APART, 0.3f).SetEase(Ease::OutCubic).SetRealTime();
    Tweens::LocalMove(enemy, Tweens::Axis::Y, enemyY + SPREAD_APART, 0.3f).SetEase(Ease::OutCubic).SetRealTime();
    Tweens::Scale(player, FIGHT_SCALE, 0.3f).SetEase(Ease::Linear).SetRealTime();
    co_await Tweens::Scale(enemy, FIGHT_SCALE, 0.3f).SetEase(Ease::Linear).SetRealTime();
    co_await RealSeconds(0.15f);
    // They rush past each other, each to the height that the other started from.
    Tweens::LocalMove(player, Tweens::Axis::Y, enemyY, 0.15f).SetEase(Ease::InCubic).SetRealTime();
    co_await Tweens::LocalMove(enemy, Tweens::Axis::Y, playerY, 0.15f).SetEase(Ease::InCubic).SetRealTime();
    hitParticle->Play();
    flashImage->SetColor(Color(1, 1, 1, 1));
    Tweens::Fade(*flashImage, 0, 0.25f).SetRealTime();
    Result->SetText(outcome == 0 ? "Draw!" : outcome > 0 ? "You win!" : "You lose!");
    const auto flyAway = [](Object& card, float direction, float seconds) {
        // The angle is measured from the vertical: 0 sends the card 1200 straight along its
        // direction, and 45 degrees about 849 sideways and 849 along it.
        const float angle = glm::radians(Random::Shared().Range(-45.0f, 45.0f));
        const Vec3 way(std::sin(angle) * FLY_AWAY, std::cos(angle) * FLY_AWAY * direction, 0);
        Tweens::LocalMove(card, card.LocalPosition() + way, seconds).SetEase(Ease::OutCubic).SetRealTime();
    };
    const auto goBack = [](Object& card, float y) {
        Tweens::LocalMove(card, Tweens::Axis::Y, y, 0.3f).SetEase(Ease::OutQuad).SetRealTime();
    };
    // The winner's card returns to its height and the loser's flies off. In a draw both fly, the
    // computer's in 0.6 seconds and the player's in 1.5.
    if (outcome > 0) {
        goBack(player, playerY);
        flyAway(enemy, 1, 1.5f);
    } else if (outcome < 0) {
        goBack(enemy, enemyY);
        flyAway(player, -1, 1.5f);
    } else {
        flyAway(player, -1, 1.5f);
        flyAway(enemy, 1, 0.6f);
    }
    Tweens::Scale(player, 1, 0.15f).SetRealTime();
    Tweens::Scale(enemy, 1, 0.15f).SetRealTime();
}

void RPSBattlePanel::OnClick_Close() {
    // Stopping first also ends a result still waiting in ApplyLater, so a match closed during that
    // delay changes no streak and reports no outcome.
    StopMatch();
    AudioManager::Instance()->PlaySoundBtnClose();
    rpsScreen->OpenBettingPanel();
}

}  // namespace vx
