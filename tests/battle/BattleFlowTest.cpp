/*
 * Plays whole battles on an empty stage through the battle controller and the turn engine. Open
 * loads both teams, waits for the start to finish, fills the player's line and sets the turns
 * going; Play then strikes and refills until the battle is decided. Levels are set far apart where
 * a test needs a certain winner. The battle settings and the skill registry are shared objects, so
 * each test sets the mode it needs before Open, and the fixture empties the registry at the end.
 */
#include "battle/BattleTest.h"
#include "battle/creature/EffectManager.h"
#include "battle/skills/BaseAttackPerformSO.h"
#include "battle/skills/NewSkillDataSO.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DatasSO.h"
#include "core/data/EnemyDataConfig.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "world/player/PlayerAnimator.h"

namespace vx {
namespace {

constexpr int SPROUT = 2;
constexpr int EMBER = 10;
constexpr int DROPLET = 16;
// Bounds every wait in game time, so a battle that gets stuck fails the test instead of hanging
// it.
constexpr int SECONDS_CAP = 600;

using Turns = BattleNS::TurnBasedManager;

/// Strikes where the creature stands: the strike's own animation hits and ends the turn.
class StrikeInPlace : public BaseAttackPerformSO {
public:
    void OnPerformAttack(MonsterController& attacker, AttackAffection&) override {
        attacker.GetAnimator().OnBattleNormalAttack();
    }
    // Nothing to undo, since the attacker never left its place.
    void OnAfterAttack(MonsterController&, AttackAffection&) override {}
};

/// Both sides of a battle on an empty stage, played as the player would: each of the player's turns strikes, and each
/// free place is filled from the reserve.
class BattleFlowTest : public BattleTest {
protected:
    BattleFlowTest() {
        // A reference into the shared data, so a registry made here stays for later tests; only
        // its entries are cleared by the destructor.
        Asset<NewSkillDataSO>& registry = DatasSO::Instance()->newSkillDataSO;
        if (!registry) registry = Asset<NewSkillDataSO>(std::make_shared<NewSkillDataSO>());
        for (const int perform : {NewSkillDataSO::NORMAL_PERFORM, NewSkillDataSO::SPECIAL_PERFORM}) {
            // Both kinds of attack share one strike object, which holds no state of its own.
            registry->dictionaryAttackPerformSO[perform] = Asset<BaseAttackPerformSO>(strike);
        }
        Spawn(R"({"name": "Turns", "TurnBasedManager": {}})");
        ZKR::BattleController& battle = Controller();
        battle.playerSpawnPos = &Spawn(R"({"name": "PlayerLine", "position": [0, 0, 1.5]})");
        // Faces the player's line from 1.5 further along z.
        battle.enemySpawnPos = &Spawn(R"({"name": "EnemyLine", "position": [0, 0, 3], "rotation": [0, 180, 0]})");
        Step();
    }

    ~BattleFlowTest() override { DatasSO::Instance()->newSkillDataSO->dictionaryAttackPerformSO.clear(); }

    static Turns& TurnEngine() { return *Turns::Instance(); }
    static TmpGameType& Settings() { return TmpGameType::Current(); }

    /// Opens a battle against `enemies` with the player's `team`, as Ready would.
    void Open(const std::vector<std::pair<int, int>>& enemies, const std::vector<ZKR::MonsterConfig>& team) {
        EnemyDataConfig data;
        for (const auto& [species, level] : enemies) data.monsters.push_back({species, level});
        ZKR::BattleController& battle = Controller();
        // The enemy data and the turn engine are set up before either side loads, and the battle
        // starts only once both sides have their creatures.
        battle.InitMonster(data);
        TurnEngine().SetUpData();
        battle.LoadPlayerData(team);
        battle.LoadEnemyData();
        battle.StartGameHandle();
        for (int second = 0; second < SECONDS_CAP && battle.IsStarting(); ++second) RunFor(1);
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_FALSE(battle.IsStarting());
        // The player's line is filled before the turns are set going, so the first round already
        // has both sides.
        SendAll();
        TurnBaseEvent::ChangeBattleStateTriggerEvent();
    }

    /// Fills every free place of the player's line from the reserve.
    void SendAll() {
        ZKR::BattleController& battle = Controller();
        // Ends when the line is full or the reserve is empty, whichever comes first. With two free
        // places and one creature in reserve it sends one and leaves a place open.
        while (battle.availableMonster > 0 && battle.PlayerHasMonster()) {
            ASSERT_TRUE(battle.TryNextPlayerMonster(battle.playerIds.front().uniqueID));
            // The count is lowered here by the caller, once for each creature sent.
            --battle.availableMonster;
            // Gives the creature time to enter before the next is sent or a turn begins.
            RunFor(3);
        }
    }

    /// Plays until the battle is decided or the wild creature lies ready to be caught.
    void Play(MonsterController* wild = nullptr) {
        ZKR::BattleController& battle = Controller();
        // Ten ticks of 0.1 seconds for each second of the cap.
        for (int tick = 0; tick < SECONDS_CAP * 10; ++tick) {
            // The end is tested first, so no strike or refill is triggered once the battle is
            // decided.
            if (TurnEngine().battleState == Turns::BattleState::RoundFinish) return;
            if (wild && !wild->stillAlive) return;
            if (TurnEngine().IsAwaitingPlayer()) TurnBaseEvent::MonsterStartAtkTrigger(false);
            // Refills only between turns: the round is ready, a place is free, no strike is
            // awaited and no start is running. The state change afterwards gets the turns going
            // again, so it must follow SendAll.
            if (TurnEngine().battleState == Turns::BattleState::RoundReady && battle.availableMonster > 0 &&
                !TurnEngine().IsAwaitingPlayer() && !battle.IsStarting()) {
                SendAll();
                TurnBaseEvent::ChangeBattleStateTriggerEvent();
            }
            RunFor(0.1);
        }
        FAIL() << "the battle did not end";
    }

    std::shared_ptr<StrikeInPlace> strike = std::make_shared<StrikeInPlace>();
};

TEST_F(BattleFlowTest, AWildBattleRunsSpeedOrderedTurnsUntilTheCreatureLiesReadyToBeCaught) {
    Settings().isCatchingModeCache = true;
    // Deliberately the wrong type for a wild battle, to show that the opening overrides it.
    Settings().battleTypeCache = ZKR::BattleController::BattleType::Double;
    // Level 30 against 2, so the wild creature is the one to fall.
    Open({{DROPLET, 2}}, {{EMBER, 30, 101}});
    ZKR::BattleController& battle = Controller();
    // A wild battle is single whatever the last trainer left, and its creature stands there from the start.
    EXPECT_EQ(battle.battleType, ZKR::BattleController::BattleType::Single);
    ASSERT_EQ(battle.allSelectedEnemyMonster.size(), 1u);
    MonsterController& wild = *battle.allSelectedEnemyMonster.front();
    EXPECT_EQ(wild.uniqueID, ZKR::MonsterConfig::WILD);
    ASSERT_EQ(battle.allSelectedPlayerMonster.size(), 1u);
    Play(&wild);
    EXPECT_FALSE(wild.stillAlive);
    EXPECT_GT(TurnEngine().TurnCount(), 0);
    // The beaten creature stays to be caught; no other round starts.
    RunFor(5);
    // The creature has left the enemy's side, yet its body is still active on the field.
    EXPECT_EQ(battle.allSelectedEnemyMonster.size(), 0u);
    EXPECT_TRUE(wild.GetObject().IsActive());
}

TEST_F(BattleFlowTest, ATrainerBattleRefillsTheFieldAndEndsInAWinOrADefeat) {
    Settings().isCatchingModeCache = false;
    Settings().battleTypeCache = ZKR::BattleController::BattleType::Single;
    Open({{SPROUT, 0}, {DROPLET, 0}}, {{EMBER, 40, 101}, {DROPLET, 40, 102}});
    ZKR::BattleController& battle = Controller();
    ASSERT_EQ(battle.enemyIds.size(), 2u);
    // Both enemies were entered without an id, so loading must have given each its own.
    EXPECT_NE(battle.enemyIds[0].uniqueID, battle.enemyIds[1].uniqueID);
    Play();
    EXPECT_EQ(TurnEngine().battleState, Turns::BattleState::RoundFinish);
    // The strong team wins: the enemy's field and reserve are empty.
    EXPECT_TRUE(battle.allSelectedEnemyMonster.empty());
    EXPECT_TRUE(battle.enemyIds2.empty());
}

TEST_F(BattleFlowTest, ADoubleBattleSendsTwoAndLosesWhenThePlayerHasNothingLeft) {
    Settings().isCatchingModeCache = false;
    Settings().battleTypeCache = ZKR::BattleController::BattleType::Double;
    Open({{EMBER, 60}, {SPROUT, 60}, {DROPLET, 60}}, {{SPROUT, 0, 101}, {EMBER, 0, 102}});
    ZKR::BattleController& battle = Controller();
    EXPECT_EQ(battle.allSelectedEnemyMonster.size(), 2u);
    // Of three enemies two stand on the field, so enemyIds2 holds the one still waiting.
    EXPECT_EQ(battle.enemyIds2.size(), 1u);
    // Level 60 against 0 makes the defeat certain.
    Play();
    EXPECT_EQ(TurnEngine().battleState, Turns::BattleState::RoundFinish);
    EXPECT_TRUE(battle.allSelectedPlayerMonster.empty());
    EXPECT_TRUE(battle.playerIds.empty());
}

TEST_F(BattleFlowTest, TheMarkersShowOnlyWhileTheyMarkATurnAndItsTarget) {
    Settings().isCatchingModeCache = false;
    Settings().battleTypeCache = ZKR::BattleController::BattleType::Double;
    Open({{EMBER, 5}, {SPROUT, 5}}, {{SPROUT, 5, 101}, {EMBER, 5, 102}});
    const EffectManager& effects = *EffectManager::Instance();
    ASSERT_TRUE(effects.curMonsterTurnObj && effects.curMonsterTargetObj);
    // Here the cap counts ticks of 0.1 seconds, so the wait is at most 60 seconds.
    for (int tick = 0; tick < SECONDS_CAP && !TurnEngine().IsAwaitingPlayer(); ++tick) RunFor(0.1);
    ASSERT_TRUE(TurnEngine().IsAwaitingPlayer());
    // The pairs hold references, so after the reset they show the engine's present state, not a
    // copy from before it.
    const std::pair<const Ref<Object>&, const Ref<MonsterController>&> marks[] = {
        {effects.curMonsterTurnObj, TurnEngine().curMonster}, {effects.curMonsterTargetObj, TurnEngine().targetMonter}};
    for (const auto& [marker, monster] : marks) {
        EXPECT_TRUE(marker->IsActive());
        EXPECT_EQ(marker->Position(), monster->Position());
    }
    // Parked at the origin, below the field, where the field's cameras can see it.
    TurnEngine().ResetObj();
    for (const auto& [marker, monster] : marks) {
        EXPECT_FALSE(marker->IsActive());
        EXPECT_EQ(marker->Position(), Vec3(0));
    }
}

TEST_F(BattleFlowTest, TheResetReturnsEveryBodyOnceAndClearsTheSides) {
    Settings().isCatchingModeCache = false;
    Settings().battleTypeCache = ZKR::BattleController::BattleType::Double;
    Open({{EMBER, 5}, {SPROUT, 5}}, {{SPROUT, 5, 101}, {EMBER, 5, 102}});
    ZKR::BattleController& battle = Controller();
    // Copied before the reset, which empties the lists that the bodies are found through.
    std::vector<Ref<MonsterController>> bodies(battle.allSelectedPlayerMonster);
    bodies.insert(bodies.end(), battle.allSelectedEnemyMonster.begin(), battle.allSelectedEnemyMonster.end());
    ASSERT_EQ(bodies.size(), 4u);
    // A recalled creature is hidden, and must come back to the pool too.
    bodies.front()->SetActive(false);
    // Plays a recall by hand: the body is hidden, filed under its id and taken off the line, so
    // among the player's lists only the swapped ones still lead to it.
    battle.playerSwappedDict[bodies.front()->uniqueID] = bodies.front();
    std::erase(battle.allSelectedPlayerMonster, bodies.front());
    battle.ResetBattleData();
    for (const Ref<MonsterController>& body : bodies) EXPECT_FALSE(Pool::IsSpawned(body->GetObject()));
    EXPECT_FALSE(battle.currentMonsterPlayer);
    EXPECT_FALSE(battle.currentMonsterEnemy);
    EXPECT_TRUE(battle.allSelectedMonster.empty());
    EXPECT_TRUE(battle.playerSwappedDict.empty());
}

TEST_F(BattleFlowTest, AnIdOutsideTheReserveSendsNothing) {
    Settings().isCatchingModeCache = false;
    Open({{EMBER, 5}}, {{SPROUT, 5, 101}, {EMBER, 5, 102}});
    ZKR::BattleController& battle = Controller();
    const std::size_t reserve = battle.playerIds.size();
    // The team's ids are 101 and 102, so 999 matches nothing, and the refusal must leave the
    // reserve as it was.
    EXPECT_FALSE(battle.TryNextPlayerMonster(999));
    EXPECT_EQ(battle.playerIds.size(), reserve);
}

}  // namespace
}  // namespace vx
