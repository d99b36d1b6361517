#pragma once

#include <memory>
#include <optional>

#include "battle/state/BallRate.h"
#include "battle/state/CatchRules.h"
#include "core/data/EnemyDataConfig.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "map/format/MapLayoutDataConfig.h"
#include "world/scene/GameplaySceneManager.h"
#include "world/scene/IState.h"

namespace vx {

class ArenaBattleController;
class NpcController;

/// The player is fighting. It brings the arena, the music and the battle screen up, and afterwards restores the map,
/// saves and tells the NPC that started the battle how it went. It also holds the catch of a beaten wild creature:
/// its rows, pity bounds and ball counters.
class BattleState : public IState {
public:
    /// The settings keys of the catch counters.
    static constexpr std::string_view BALL_COUNT_KEYS[]{"ball_Count_1", "ball_Count_2", "ball_Count_3"};
    static constexpr std::string_view RARE_BALL_THROWED = "rare_ball_throwed";
    static constexpr std::string_view LEGEND_BALL_THROWED = "legend_ball_throwed";
    static constexpr int BALL_ITEMS[]{70, 71, 72};
    static constexpr int ROLL_MIN = 1;
    static constexpr int ROLL_MAX = 99;

    Ref<ArenaBattleController> battleController;
    BattleMode mode = BattleMode::Trainer;
    /// The opponent; none for a battle without data.
    std::optional<EnemyDataConfig> enemyDatas;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;
    Ref<NpcController> npc;
    bool isWin = false;
    bool canRun = true;

    // The catch.
    /// The beaten creature's shown level and rarity.
    int monsterLevel = 0;
    std::uint8_t monsterRarity = 0;
    /// Balls thrown in this battle: of any kind, and of each.
    int ballCount = 0;
    int ballCount1 = 0;
    int ballCount2 = 0;
    int ballCount3 = 0;
    BallRate ballRate;
    BallRate firstBallRate;
    Asset<MonsterCatchRateConfig> monsterCatchRateConfig;
    CatchRules::PityBounds pity;

    void PreLoadData(NpcController* opponent, BattleMode battleMode, const EnemyDataConfig& data, bool canRunAway);
    void OnBegin() override;
    void OnEnd() override;
    void RunAwayInBattle();
    void UpdateDodgeStat();
    void ShakeCamera(float strength, float seconds);

    /// The beaten wild creature may now be caught.
    void CatchMode();
    void CheckBallRequired(int level);
    void ThrowCatchBall(int ballLevel);
    bool CanCatch(int ballLevel);
    int CalculateCatchRate(int ballLevel);
    int FirstCatchRateCase(int ballLevel) const { return firstBallRate.Rate(ballLevel, monsterLevel); }
    int CatchRateCase(int ballLevel) const { return ballRate.Rate(ballLevel, monsterLevel); }
    /// The settings counter of a kind.
    static int SelectBallCount(int ballLevel);
    int ShowCatchRate(int ballLevel) const;
    void ResetCatchRate(int ballLevel);
    /// Balls of that kind thrown in this battle, and its limit.
    int InBattleCount(int ballLevel) const;

    static int ballCountInBattle(int ballLevel);
    static int rareBallThrowed();
    static int legendBallThrowed();

private:
    void ChangeToBattleMode();

    /// From the battle's start until its arena has been shown; the room that a battle left early returns after it.
    std::shared_ptr<bool> _isArenaLoading = std::make_shared<bool>(false);
};

}  // namespace vx
