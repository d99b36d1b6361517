#pragma once

#include <vector>

#include "core/template/Singleton.h"

namespace vx {

class MonsterController;

namespace ZKR {
class BattleController;
class GamePlayManager;
}  // namespace ZKR

}  // namespace vx

namespace vx::BattleNS {

/// Decides who acts when. At each round's start it refills the fields from the reserves, ends the battle when a side
/// has nothing left, and orders the creatures on the field by speed; then each takes one turn, chosen by the player or
/// by the enemy's AI. It owns no creatures: the battle controller keeps the sides and the creatures act.
class TurnBasedManager : public Singleton<TurnBasedManager> {
public:
    enum class BattleState { RoundReady, RoundStart, OnBattle, RoundFinish };
    static constexpr float MARKER_SCALE = 0.5f;
    /// One strike in five that the AI leaves plain becomes special.
    static constexpr int SPECIAL_ROLLS = 10;
    static constexpr int SPECIAL_BELOW = 2;

    BattleState battleState = BattleState::RoundReady;
    /// The creatures of this round that have not acted yet, the next first.
    std::vector<Ref<MonsterController>> monsters;
    /// The creature whose turn it is, and the one it aims at.
    Ref<MonsterController> curMonster;
    Ref<MonsterController> targetMonter;
    Ref<MonsterController> firstMonsterAttack;
    Ref<MonsterController> lastMonsterAttack;
    /// The current creature's action is over.
    bool isFinishAtk = false;
    int playerSwapRemain = 0;
    int enemySwapRemain = 0;
    /// The next turn message is the round's first.
    bool isNewRound = true;
    Ref<ZKR::GamePlayManager> gamePlayManager;
    /// Only its most swaps are read here.
    Ref<ZKR::BattleController> battleController;

    void Describe(Fields& f) override;

    void SetUpData();
    void ClearData();
    void DestroyObj();
    /// Parks both markers, hidden, at the origin.
    void ResetObj();
    /// Shows the turn marker under the creature whose turn it is and the target marker under its target.
    void PlaceMarkers();
    void ChangeBattleState();
    void StartAtk(bool isSpecialAtk);
    void FinishAtk();
    /// The creature whose turn it is leaves the queue and counts the attack.
    void TryNextMonster();
    /// Takes a fainted creature off its field and out of the round.
    void RemoveMonster(MonsterController& monster);
    /// Returns a fainted creature's body.
    void DestroyMonster(MonsterController& monster);
    void ChangeTarget();
    void HideOrShowAllFighters(bool isShow);
    void ShowCharacter(bool isShow);
    void ResetCharacterAnim(bool isShow);
    bool isEndGame() const;
    void SkipBattle();
    void OnRoundStart();
    void OnBattle();
    void OnRoundFinish() {}

    /// A player creature's turn waits for a strike or a skill.
    bool IsAwaitingPlayer() const { return _isAwaitingPlayer; }
    /// The swap button may be used: the creature may leave and a reserve creature is not yet claimed by a swap. It
    /// does not ask for a swap left, since without one the button offers an ad.
    bool CanPlayerSwap() const;
    /// The turns taken in this battle, for tests and the soak.
    int TurnCount() const { return _turn; }

private:
    void OnStart() override;
    ZKR::BattleController* Battle() const;
    Routine IERoundStart();
    Routine CheckAvailableMonster();
    Routine IETurn();
    Routine IEStartAtk(bool isSpecialAtk, int turn);
    Routine IEFinishAtk();
    Routine DelayToNextState();
    Routine IEEndFaintedTurn(int turn);
    bool IsEnemy(const MonsterController& monster) const;
    /// Ends the turn without its creature's own end, which a creature off the field never sends.
    void EndTurnOnce();

    bool _isAwaitingPlayer = false;
    /// Counts the turns, so that a late end of an old turn changes nothing.
    int _turn = 0;
    int _endedTurn = -1;
};

}  // namespace vx::BattleNS
