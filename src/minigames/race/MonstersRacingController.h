#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "minigames/race/BaseMonsterRaceController.h"
#include "minigames/race/RacePlacings.h"

namespace vx {

class MonsterRaceAssetSO;

/// The three lanes of a race: each side's racers, which one runs, the switches, the player's checkpoint and the
/// places. The player switches by the buttons; an opponent switches by itself a while after it gets stuck.
class MonstersRacingController : public Component {
public:
    static constexpr float DEFAULT_SWITCH_SECONDS = 3;
    static constexpr float DROWNED_KNOCKOUT_SECONDS = 2;

    Ref<Object> playerIndicatorPosition;

    int CurrentPlayerMonsterIndex = -1;
    int CurrentEnemy1MonsterIndex = -1;
    int CurrentEnemy2MonsterIndex = -1;

    void Describe(Fields& f) override;

    /// Through the race scene's manager; null outside the race.
    static MonstersRacingController* Instance();

    void Init(const std::vector<int>& monsterRaces, float startZ, float finishZ, const Vec2& aiSwitchInterval);
    /// Also resumes the race after a revive.
    void StartGame();
    void WinGame() { _isPlaying = false; }
    void LoseGame();
    void PauseGame();
    void RevivePlayer();
    /// Completes the places and stops the opponents' switches.
    void OutroGame();
    void SwitchPlayerMonster(int index);

    BaseMonsterRaceController* CurrentPlayerMonster() const {
        return Current(_playerMonsterRaceList, CurrentPlayerMonsterIndex);
    }
    BaseMonsterRaceController* CurrentEnemy1Monster() const {
        return Current(_enemy1MonsterRaceList, CurrentEnemy1MonsterIndex);
    }
    BaseMonsterRaceController* CurrentEnemy2Monster() const {
        return Current(_enemy2MonsterRaceList, CurrentEnemy2MonsterIndex);
    }
    const std::vector<Ref<BaseMonsterRaceController>>& PlayerMonsters() const { return _playerMonsterRaceList; }
    int PlayerPlace() const { return _places.player; }
    int Enemy1Place() const { return _places.enemy1; }
    int Enemy2Place() const { return _places.enemy2; }
    bool IsPlaying() const { return _isPlaying; }
    /// How far along the track a racer is, 0..1.
    float Progress(const BaseMonsterRaceController* racer) const;
    float SwitchDelay(int enemy) const { return enemy == 1 ? _waitSwitchEnemy1 : _waitSwitchEnemy2; }

    /// The registry the racers come from; the race asset's by default. Tests give their own.
    const MonsterRaceAssetSO* registry = nullptr;

protected:
    void OnFixedUpdate() override;

private:
    using List = std::vector<Ref<BaseMonsterRaceController>>;

    static BaseMonsterRaceController* Current(const List& list, int index);
    void ClearLanes();
    List& ListOf(int enemy) { return enemy == 1 ? _enemy1MonsterRaceList : _enemy2MonsterRaceList; }
    int& IndexOf(int enemy) { return enemy == 1 ? CurrentEnemy1MonsterIndex : CurrentEnemy2MonsterIndex; }
    void BindEnemy(BaseMonsterRaceController& racer, int enemy);
    void SwitchEnemyMonster(int enemy, int index);
    /// The racer is chosen at once and switched to after the opponent's delay; none keeps the current one.
    void StartSwitchCountdown(int enemy, int index);
    Routine IESwitchEnemy(int enemy, int index);
    void OnEnemyStuck(int enemy, const BaseMonsterRaceController& racer, MoveableEnviromentType surface,
                      MonsterRaceKind kind);
    void OnEnemyElement(int enemy, const ElementalSO* element, bool isKnockedOut);
    void OnEnemyFinish(int enemy);
    void StopSwitchCountdowns();
    static void SwitchRacer(const List& list, int from, int to);
    void FollowPlayer();
    void OnPlayerSwitchEnviroment(bool isSaveCheckpoint, MoveableEnviromentType surface);
    void OnPlayerDeathByElemental();
    void OnPlayerDrowned();
    void OnPlayerFinish();

    List _playerMonsterRaceList;
    List _enemy1MonsterRaceList;
    List _enemy2MonsterRaceList;
    RacePlacings _places;
    /// Every countdown still running, so that none outlives the race.
    std::vector<RoutineHandle> _coSwitchEnemy1;
    std::vector<RoutineHandle> _coSwitchEnemy2;
    float _waitSwitchEnemy1 = DEFAULT_SWITCH_SECONDS;
    float _waitSwitchEnemy2 = DEFAULT_SWITCH_SECONDS;
    bool _isPlaying = false;
    Vec3 _savePosition{0};
    MoveableEnviromentType _saveMoveableEnviromentType = MoveableEnviromentType::Ground;
    MonsterRaceKind _switchType = MonsterRaceKind::None;
    float _startZ = 0;
    float _finishZ = 0;
};

}  // namespace vx
