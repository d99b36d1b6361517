#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/controller/MonsterConfig.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vx {

struct EnemyDataConfig;
class EnemyAI;
class EnemyController;
class MonsterController;
class PlayerController;
using MonsterList = std::vector<Ref<MonsterController>>;

}  // namespace vx

namespace vx::ZKR {

class Ball;
class MonsterCardPickup;

/// Owns the two sides of one battle: who waits in reserve, who stands on the field and where, and both trainers'
/// bodies. It builds the sides when the battle screen opens, runs the opening after Ready, brings creatures in by a
/// thrown ball, queues swaps and tears it all down at the end. The turn engine decides when.
class BattleController : public Component {
public:
    enum class BattleType { Single, Double, Triple };
    /// Half the length of a side's line of creatures, which runs along world x.
    static constexpr float LINE_HALF_WIDTH = 1.2f;
    static constexpr float BALL_START_SCALE = 0.65f;
    static constexpr float BALL_GROW_SECONDS = 0.5f;
    static constexpr float THROW_DELAY = 1;
    static constexpr float TURN_SECONDS = 0.5f;
    static constexpr float VOICE_DELAY = 0.8f;
    static constexpr float SWAP_NOTICE_SECONDS = 2;
    static constexpr float WILD_INTRO_SECONDS = 2;
    static constexpr float TRAINER_INTRO_SECONDS = 6;
    static constexpr float SKILL_FADE_IN_SECONDS = 0.5f;
    static constexpr float SKILL_FADE_OUT_SECONDS = 0.25f;
    static constexpr float CATCH_RUN_SECONDS = 1.8f;
    static constexpr int PICK_CAMERA = 20;

    /// Where the trainers stand, and where the player runs to for a catch.
    Ref<Object> playerPos;
    Ref<Object> enemyPos;
    Ref<Object> catchPos;
    /// Copied for every throw.
    Template<Ball> ball;
    BattleType battleType = BattleType::Single;
    Ref<EnemyAI> enemyAI;
    /// The free places of each side's line; throws take the last.
    std::vector<Vec3> playerSpawnPosCollections;
    std::vector<Vec3> enemySpawnPosCollections;
    /// How many creatures the player may still send in the current pick.
    int availableMonster = 0;
    int playerMonsterTotal = 0;
    int enemyMonsterTotal = 0;
    /// Pending swaps, in the order they were asked: a creature on the field and the unique id of its replacement.
    std::vector<std::pair<Ref<MonsterController>, int>> swapQueueDict;
    std::vector<std::pair<Ref<MonsterController>, int>> enemySwapQueueDict;
    /// Creatures recalled at least once in this battle; they keep their state and are not loaded again.
    MonsterList MonsterSwappedList;
    MonsterList EnemyMonsterSwappedList;
    /// Recalled creatures, hidden, by unique id.
    std::map<int, Ref<MonsterController>> playerSwappedDict;
    std::map<int, Ref<MonsterController>> enemySwappedDict;
    /// The damage factor of the attack in progress. 3 also makes it critical and undodgeable.
    float bonusDamage = 1;
    /// Swaps each side may make in a battle.
    int maxSwap = 1;
    /// Creatures loaded while this is on may use both skills for nothing once.
    bool useSkillFree = false;
    bool isPlayer = true;
    /// The width of one creature's place on a line.
    float objectWidth = 1;
    /// The centres of both lines; the creatures are parented here.
    Ref<Object> playerSpawnPos;
    Ref<Object> enemySpawnPos;
    /// The player's reserve, the enemy's whole roster, and the enemy's reserve.
    std::vector<MonsterConfig> playerIds;
    std::vector<MonsterConfig> enemyIds;
    std::vector<MonsterConfig> enemyIds2;
    MonsterList allSelectedPlayerMonster;
    MonsterList allSelectedEnemyMonster;
    MonsterList allSelectedMonster;
    Ref<MonsterController> currentMonsterPlayer;
    Ref<MonsterController> currentMonsterEnemy;
    Ref<PlayerController> currentPlayer;
    Ref<EnemyController> currentEnemy;
    /// Unique ids still free for the enemy's roster.
    std::vector<int> randomUniqueID{1, 2, 3, 4, 5, 6};
    Quat playerTrainerOriginRot{1, 0, 0, 0};
    Quat enemyTrainerOriginRot{1, 0, 0, 0};

    void Describe(Fields& f) override;

    /// The places of a line of `count` creatures about `center`, in world space, along x.
    static std::vector<Vec3> SpawnPositions(const Vec3& center, int count, float width);
    int Places() const { return static_cast<int>(battleType) + 1; }

    /// Builds both sides for the battle that the overworld's battle state holds.
    void InitMonster();
    void InitMonster(const EnemyDataConfig& data);
    /// The picked cards, in order; an id below 0 is an empty slot.
    void LoadPlayerData(const std::vector<MonsterConfig>& pickups);
    void LoadPlayerData(const std::vector<Ref<MonsterCardPickup>>& cards);
    void LoadEnemyData();
    /// The cards are not read: the roster is known.
    void LoadEnemyData(const std::vector<Ref<MonsterCardPickup>>& /*cards*/) { LoadEnemyData(); }
    void StartGameHandle();
    std::vector<Vec3> GetAllSpawnPos(const Object& spawnCenter, bool forPlayer);
    void ThrowBall(const Vec3& from, std::vector<Vec3>& targets, int id, int level, int uniqueId, bool forPlayer,
                   Action done = {});
    /// Queues a swap while the swap group shows, else sends the creature to a free place. False, changing nothing,
    /// when the id is not in the reserve.
    bool TryNextPlayerMonster(int uniqueId);
    /// The swap that the swap group's pick asks for: the current creature will make way for that reserve creature
    /// at the next round's start, which spends one of the player's swaps. False when the id is not in the reserve.
    bool QueuePlayerSwap(int uniqueId);
    bool TryNextEnemyMonster(int uniqueId);
    bool PlayerHasMonster() const { return !playerIds.empty(); }
    bool EnemyHasMonster() const { return !enemyIds2.empty(); }
    /// Removes and returns the first of the enemy's reserve.
    std::optional<MonsterConfig> GetFirstIdEnemy();
    void RemoveMonster(MonsterController& monster);
    MonsterList& GetSelectedMonster();
    MonsterList& GetSelectedPlayerMonster() { return allSelectedPlayerMonster; }
    MonsterList& GetSelectedEnemyMonster() { return allSelectedEnemyMonster; }
    void UpdateDodgeStat();
    void PlayerUseSkill(bool isSkill_1, bool forceUse);
    void ResetBattleData();
    /// The player runs to the catching spot and the catch panel opens.
    void CatchMode();
    Routine EnemyThrowMonster(int amount);
    Routine EnemyThrowMonster_ie();
    /// Carries out the swaps queued in the last round, the player's first.
    Routine SwapMonster_ie();
    /// Whether the routine of the opening sequence is still running.
    bool IsStarting() const { return _isStarting; }

private:
    void SpawnPlayer(int skinId);
    void SpawnEnemy(int assetId);
    MonsterController& SpawnMonster(int id, int level, int uniqueId, bool forPlayer);
    Vec3 ThrowOrigin(bool forPlayer) const;
    void Land(MonsterController& monster, const Vec3& target, bool forPlayer);
    Routine StartGame_ie();
    void DropStaleSwaps(bool forPlayer);
    /// One side's recalls, then its replacements' throws.
    Routine SwapSide(bool forPlayer);
    /// Hands every body still held back to the pool, once.
    void ReturnBody(MonsterController& monster);

    bool _isStarting = false;
};

}  // namespace vx::ZKR
