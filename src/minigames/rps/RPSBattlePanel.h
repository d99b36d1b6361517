#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/rps/RPSElementCard.h"

namespace vx {

class AudioClip;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
class RPSScreen;
class Sprite;
struct RPSAreaDataRuntime;

/// The duel behind a bet. The computer's card is decided by rule, not chance: the rule says who takes the round, and
/// the computer's card then gets the element that loses or wins against the player's.
class RPSBattlePanel : public Component {
public:
    enum class RPSBattleState { Draw, Select, StandBy, Conclude };

    Ref<RPSScreen> rpsScreen;
    Template<RPSElementCard> rpsElementCardPrefab;
    Ref<Object> playerCardHolders;
    Ref<Object> enemyCardHolders;
    Ref<Object> fightCardHolder;
    Ref<Object> playerCardHolderCenter;
    Ref<Object> enemyCardHolderCenter;
    /// The hand slots; their counts are the hand sizes.
    std::vector<Ref<Object>> playerCardPositions;
    std::vector<Ref<Object>> enemyCardPositions;
    Ref<Object> playerDrawCardPos;
    Ref<Object> enemyDrawCardPos;
    Ref<Object> playerFightCardPos;
    Ref<Object> enemyFightCardPos;
    Ref<Label> Result;
    Ref<CanvasGroup> groupCountdown;
    Ref<ParticleSystem> hitParticle;
    Ref<Image> flashImage;
    Asset<AudioClip> countdownAudioClip;
    /// One marker for each round of the longest match, each under a holder of its own.
    std::vector<Ref<Image>> matches;
    Asset<Sprite> winSprite;
    Asset<Sprite> loseSprite;
    /// Rounds decided so far.
    int currentMatch = 0;
    int maxMatch = 1;
    float AIWinCount = 0;
    float playerWinCount = 0;
    RPSBattleState RpsBattleState = RPSBattleState::Draw;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Everything of an earlier match, timers and animations too, is stopped first.
    void InitMatch(int length, RPSAreaDataRuntime& rpsAreaDataRuntime);
    void StartMatch();
    void OnClickSelectElemtalCard(RPSElementCard& elementalCard);
    /// Forfeits the match: the stake stays spent and the streak stays as it is.
    void OnClick_Close();

    /// Whether the computer is to lose the round about to be played.
    bool CheckAILoseCondition() const;
    const std::vector<Ref<RPSElementCard>>& PlayerCards() const { return _listPlayerCard; }
    const std::vector<Ref<RPSElementCard>>& EnemyCards() const { return _listEnemyCard; }
    RPSElementCard* PlayerSelectedCard() const { return _playerSelectedCard.Get(); }
    RPSElementCard* EnemySelectedCard() const { return _enemySelectedCard.Get(); }

private:
    void DoMoveNextBattleState();
    /// Stops every timer and animation of the match and puts the played cards back in their hands.
    void StopMatch();
    RPSElementCard& GetEnemySelectedCard();
    void ConcludeMatch();
    void ShowResult(const std::string& text);
    void TextAnimation();
    void TopUpHand(std::vector<Ref<RPSElementCard>>& hand, Object& holder, size_t size);

    Routine DrawPhase();
    Routine DealEnemy(bool isFirstDeal, std::vector<int> order);
    /// A random order of the hand's slots, drawn from the last slot down.
    std::vector<int> NewSlotOrder() const;
    Routine Shuffle(std::vector<Ref<RPSElementCard>> hand, Ref<Object> center, std::vector<int> order);
    Routine Spread(std::vector<Ref<RPSElementCard>> hand, std::vector<Ref<Object>> slots);
    Routine StandByPhase();
    Routine ConcludePhase();
    Routine FightAnimation(int outcome);
    Routine ApplyLater(int outcome);

    RPSAreaDataRuntime* _rpsAreaDataRuntime = nullptr;
    std::vector<Ref<RPSElementCard>> _listPlayerCard;
    std::vector<Ref<RPSElementCard>> _listEnemyCard;
    Ref<RPSElementCard> _playerSelectedCard;
    Ref<RPSElementCard> _enemySelectedCard;
};

}  // namespace vx
