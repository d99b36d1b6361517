/*
 * Plays whole battles from one seeded random source and checks that they end, log no errors and
 * return their bodies to the pool. PlayOne sets up a battle, then advances it in small ticks,
 * filling the player's free places and calling Act when the turn engine waits for the player. A
 * beaten wild creature goes on to Catch, which throws through a separate BattleState and arena.
 * The fixture and its controllers live on from battle to battle, so the test clears the battle
 * data, the loaded skills and the turns after each one.
 */
#include <cstdlib>

#include "battle/BattleTest.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/state/ArenaBattleController.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/DataConfigManager.h"
#include "core/data/EnemyDataConfig.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "core/save/records/UserDataRuntime.h"
#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "platform/Platform.h"

namespace vx {
namespace {

using Turns = BattleNS::TurnBasedManager;

/// How many battles the soak plays: a short run by default, more with VORNIX_SOAK_BATTLES.
int BattleCount() {
    const char* count = std::getenv("VORNIX_SOAK_BATTLES");
    // Text that is not a number gives 0 from atoi. No battle is then played, and the counter
    // checks at the end of the test fail instead of passing on an empty run.
    return count ? std::atoi(count) : 24;
}

// With a tick of 0.1 this allows a battle 2000 units of RunFor time, not counting the longer waits
// for picks and catches, before it is reported as hanging.
constexpr int TICKS_CAP = 20000;
constexpr double TICK = 0.1;
std::array BONUSES{1.0f, 1.25f, 1.5f};
std::array SPEEDS{1.0f, 1.5f, 2.0f};

/// Plays seeded battles with random teams over all species, levels of play, kinds and speeds, choosing strikes,
/// special strikes, skills and swaps at random, and throwing lanterns at beaten wild creatures, with the game's own
/// attacks, skill visuals and capture ball.
class BattleSoakTest : public BattleTest {
protected:
    BattleSoakTest() {
        Spawn(R"({"name": "Turns", "TurnBasedManager": {}})");
        ZKR::BattleController& battle = Controller();
        // The two lines stand at z 2.2 and 3.3, and the enemy's is turned by 180 degrees to face
        // the player's.
        battle.playerSpawnPos = &Spawn(R"({"name": "PlayerLine", "position": [0, 0, 2.2]})");
        battle.enemySpawnPos = &Spawn(R"({"name": "EnemyLine", "position": [0, 0, 3.3], "rotation": [0, 180, 0]})");
        battle.playerPos = &Spawn(R"({"name": "PlayerTrainer", "position": [-1.8, 0, 1.3]})");
        battle.enemyPos = &Spawn(R"({"name": "EnemyTrainer", "position": [1.6, 0, 4.4]})");
        battle.catchPos = &Spawn(R"({"name": "CatchSpot", "position": [-0.5, 0, 2.6]})");
        catching.battleController = &Spawn(R"({"ArenaBattleController": {}})").Require<ArenaBattleController>();
        catching.monsterCatchRateConfig = Asset<MonsterCatchRateConfig>("battle/catch-rates");
        // While the catching lesson runs every ball catches, which would leave the rates and
        // limits unused.
        OtherData().tutCatch = false;
        UserData().currentSkinID = 3;
        for (const MonsterDataConfig& species : DataConfigManager::Instance()->MonsterRawDatas()) {
            // Entries with an id of 0 or less are left out of the random teams.
            if (species.id > 0) roster.push_back(species.id);
        }
        Step();
    }

    static Turns& TurnEngine() { return *Turns::Instance(); }

    ZKR::MonsterConfig Pick(Random& random, int uniqueID) const {
        return {random.Pick(roster), random.Range(0, 300), uniqueID};
    }

    /// The player's choice for the turn that waits for one.
    void Act(Random& random) {
        MonsterController& acting = *TurnEngine().curMonster;
        const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
        const int choice = random.Range(0, 6);
        // A skill is ready when the creature may use it and has gathered at least its cost.
        const bool skill1 = acting.canUseSkill_1 && acting.cSkillPow >= acting.skill1Pow;
        const bool skill2 = acting.canUseSkill_2 && acting.cSkillPow >= acting.skill2Pow;
        if (choice == 0 && (skill1 || skill2)) {
            Controller().bonusDamage = 1.5f;
            manager->isUseSkill = true;
            // The first argument is true whenever the first skill is ready, so the first wins if
            // both are. The second gets its turn only while the first is not ready.
            manager->UseSkill(skill1, false);
            // The skill is the whole action, so no strike may be triggered after it. A choice of 0
            // with no skill ready falls through to a plain strike instead.
            return;
        }
        // The swap button, then the strike that the turn still waits for. Without a swap left the button's ad gives
        // one.
        if (choice == 2 && TurnEngine().CanPlayerSwap()) {
            const auto& queued = Controller().swapQueueDict;
            for (const ZKR::MonsterConfig& entry : Controller().playerIds) {
                // A reserve that is already queued for a swap is passed over, so the same creature
                // is not queued twice.
                if (std::ranges::any_of(queued, [&](const auto& each) { return each.second == entry.uniqueID; }))
                    continue;
                // This stands in for the ad's reward, and must come before the request so that a
                // swap is left to spend.
                if (TurnEngine().playerSwapRemain <= 0) ++TurnEngine().playerSwapRemain;
                EXPECT_TRUE(Controller().QueuePlayerSwap(entry.uniqueID));
                ++swaps;
                break;
            }
        }
        Controller().bonusDamage = random.Pick(BONUSES);
        // A choice of 1 makes the strike special. The other choices that get here, a swap
        // included, end in a plain strike.
        TurnBaseEvent::MonsterStartAtkTrigger(choice == 1);
    }

    /// Throws lanterns of random kinds within their limits at the beaten wild creature until one catches it.
    void Catch(Random& random, MonsterController& wild) {
        ArenaBattleController& arena = *catching.battleController;
        // The arena is given its thrower and its target before the catching state begins.
        arena.currentPlayer = Controller().currentPlayer;
        arena.currentMonsterEnemy = &wild;
        catching.OnBegin();
        catching.CatchMode();
        for (int throws = 0; throws < 12 && Pool::IsSpawned(wild.GetObject()); ++throws) {
            const int kind = random.Range(1, 4);
            // A kind that has reached its limit is skipped, but the skip still uses up one of the
            // twelve attempts. The loop therefore ends even when every limit is spent.
            if (catching.InBattleCount(kind) >= catching.ballRate.Limit(kind)) continue;
            catching.ThrowCatchBall(kind);
            ++lanterns;
            // The throw has to play out before the loop looks at the pool again, or a second
            // lantern would follow while the first is still in flight.
            RunFor(18);
        }
        // A caught creature is recognised by its body having gone back to the pool.
        caught += Pool::IsSpawned(wild.GetObject()) ? 0 : 1;
    }

    /// One battle to its end; false when it hangs.
    bool PlayOne(Random& random) {
        const bool isWild = random.Range(0, 3) == 0;
        TmpGameType& settings = TmpGameType::Current();
        // The kind, the size and the speed of the battle are written to the shared settings first,
        // before the controller is set up below.
        settings.isCatchingModeCache = isWild;
        settings.battleTypeCache =
            random.Range(0, 2) ? ZKR::BattleController::BattleType::Double : ZKR::BattleController::BattleType::Single;
        settings.aiLevel = random.Range(0, 4);
        Platform::Get().settings.SetFloat("battle_speed", random.Pick(SPEEDS));
        EnemyDataConfig data;
        // A wild battle has a single enemy. The unique id passed to Pick is dropped here, since
        // the trainer's data takes just the species and the level.
        for (int count = isWild ? 1 : random.Range(1, 4); count > 0; --count) {
            const ZKR::MonsterConfig each = Pick(random, 0);
            data.monsters.push_back({each.id, each.level});
        }
        std::vector<ZKR::MonsterConfig> team;
        // Counting down keeps the unique ids apart within the team: a count of 3 gives 103, 102
        // and 101. Act relies on this when it compares reserves with the swap queue.
        for (int count = random.Range(1, 4); count > 0; --count) team.push_back(Pick(random, 100 + count));

        ZKR::BattleController& battle = Controller();
        battle.InitMonster(data);
        TurnEngine().SetUpData();
        battle.LoadPlayerData(team);
        battle.LoadEnemyData();
        battle.StartGameHandle();
        // Taken once the enemy's field has been filled, because front() needs a creature there.
        MonsterController* wild = isWild ? battle.allSelectedEnemyMonster.front().Get() : nullptr;
        for (int tick = 0; tick < TICKS_CAP; ++tick) {
            // The next turn shows or hides the attack buttons, which ends the skill use of the turn before.
            if (TurnEngine().isFinishAtk) ZKR::GamePlayManager::Instance()->isUseSkill = false;
            // One reserve is placed per tick while places and reserves last, which does the job of
            // the player's picks before a round.
            if (!battle.IsStarting() && battle.availableMonster > 0 && battle.PlayerHasMonster() &&
                TurnEngine().battleState == Turns::BattleState::RoundReady) {
                battle.TryNextPlayerMonster(battle.playerIds.front().uniqueID);
                --battle.availableMonster;
                // When either the places or the reserves run out, the picks are over. The bodies
                // get time to arrive, then the event moves the battle on; without it the battle
                // would stay in RoundReady.
                if (battle.availableMonster == 0 || !battle.PlayerHasMonster()) {
                    RunFor(3);
                    TurnBaseEvent::ChangeBattleStateTriggerEvent();
                }
            }
            if (TurnEngine().IsAwaitingPlayer()) Act(random);
            RunFor(TICK);
            // This is checked before the wild creature, so a round that finishes on the same tick
            // ends the battle without a catch.
            if (TurnEngine().battleState == Turns::BattleState::RoundFinish) break;
            if (wild && !wild->stillAlive) {
                // The trainer runs to the catching spot before the panel would open.
                RunFor(4);
                Catch(random, *wild);
                break;
            }
            // Reached on the last tick only if no break came before it. The message lists the turn
            // engine's state, with -1 or -9 in place of values that need an acting creature when
            // there is none.
            if (tick == TICKS_CAP - 1) {
                const Turns& turns = TurnEngine();
                ADD_FAILURE() << "state " << static_cast<int>(turns.battleState) << ", turn " << turns.TurnCount()
                              << ", awaiting " << turns.IsAwaitingPlayer() << ", finished " << turns.isFinishAtk
                              << ", queued " << turns.monsters.size() << ", fields "
                              << battle.allSelectedPlayerMonster.size() << "/" << battle.allSelectedEnemyMonster.size()
                              << ", reserves " << battle.playerIds.size() << "/" << battle.enemyIds2.size()
                              << ", skill " << ZKR::GamePlayManager::Instance()->isUseSkill << ", actor "
                              << (turns.curMonster ? turns.curMonster->id : -1) << " alive "
                              << (turns.curMonster && turns.curMonster->stillAlive) << ", wild " << isWild
                              << ", double " << (battle.battleType != ZKR::BattleController::BattleType::Single)
                              << ", skills " << (turns.curMonster ? turns.curMonster->skillID_1 : -9) << "/"
                              << (turns.curMonster ? turns.curMonster->skillID_2 : -9) << " slot "
                              << (turns.curMonster ? turns.curMonster->activeSkillID : -9) << " special "
                              << (turns.curMonster && turns.curMonster->isSpecialAtk) << " visual "
                              << (turns.curMonster && turns.curMonster->specialSkill) << " loaded "
                              << ZKR::GamePlayManager::Instance()->monsterSkillPrefab_Dict.size() << " enemy "
                              << (turns.curMonster && turns.curMonster->IsOpponent()) << " target "
                              << (turns.targetMonter ? turns.targetMonter->id : -1) << " berserk "
                              << (turns.curMonster && turns.curMonster->isBerserk) << " statuses "
                              << (turns.curMonster ? turns.curMonster->listMonsterStatus.size() : 0) << " attacked "
                              << (turns.curMonster ? turns.curMonster->attackedCount : -1);
                return false;
            }
        }
        return true;
    }

    std::vector<int> roster;
    /// The overworld's side of a catch, with the arena that throws.
    BattleState catching;
    // These add up over the whole run, so the test can tell that swaps, throws and catches really
    // took place.
    int swaps = 0;
    int lanterns = 0;
    int caught = 0;
};

TEST_F(BattleSoakTest, SeededBattlesAllEndAndLeaveNoBodyBehind) {
    // One source feeds all battles in turn, so a failing battle comes up again only if the ones
    // before it are played too.
    Random random(20261229);
    int turns = 0;
    for (int each = 0; each < BattleCount(); ++each) {
        ASSERT_TRUE(PlayOne(random)) << "battle " << each << " did not end";
        EXPECT_GT(TurnEngine().TurnCount(), 0) << "battle " << each;
        turns += TurnEngine().TurnCount();
        // The references are copied before the cleanup, as the fields may no longer list these
        // bodies afterwards. A reference that has become empty by then passes the check.
        std::vector<Ref<MonsterController>> bodies(Controller().allSelectedPlayerMonster);
        bodies.insert(bodies.end(), Controller().allSelectedEnemyMonster.begin(),
                      Controller().allSelectedEnemyMonster.end());
        Controller().ResetBattleData();
        ZKR::GamePlayManager::Instance()->UnLoadSKillData();
        TurnEngine().ClearData();
        RunFor(1);
        for (const Ref<MonsterController>& body : bodies) {
            EXPECT_FALSE(body && Pool::IsSpawned(body->GetObject())) << "battle " << each;
        }
        // Errors are collected after each battle, so they are charged to the battle that caused
        // them.
        ASSERT_TRUE(TakeErrors().empty()) << "battle " << each;
    }
    RecordProperty("turns", turns);
    // A short run makes a few of each; a long one many.
    EXPECT_GT(swaps, 0);
    EXPECT_GT(lanterns, 0);
    EXPECT_GT(caught, 0);
}

}  // namespace
}  // namespace vx
