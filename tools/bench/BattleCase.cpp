/*
 * Plays one scripted trainer battle through the game's own managers and returns its costs as JSON.
 * The steps depend on each other: the battle data is loaded before the state changes, the
 * controller is fetched after that, and each wait must succeed before the next step acts. Only the
 * frames of the rounds go into the samples; the opening is timed apart, and sending and leaving
 * are not measured.
 */
#include "bench/BattleCase.h"

#include "base/Error.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/state/BattleState.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "bench/FrameSamples.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx::bench {
namespace {

constexpr double SCREEN_LIMIT_SECONDS = 10;
constexpr double OPENING_LIMIT_SECONDS = 30;
constexpr double SEND_SECONDS = 3;
constexpr double ROUNDS_SECONDS = 40;
constexpr double LEAVE_SECONDS = 2;
constexpr int LEVEL = 40;

// Fails with a message instead of following a null pointer when the scene has no battle layer.
ZKR::BattleController& Controller() {
    const auto manager = ZKR::GamePlayManager::Instance();
    Expect(manager && manager->battleController, "the gameplay scene has no battle layer");
    return *manager->battleController;
}

}  // namespace

Json BattleCase::Run() {
    OtherDataRuntime& flags = OtherData();
    for (auto* lesson : {&flags.firstBattle, &flags.tutSuperCrit, &flags.tutSpeedUpGame, &flags.tutSwap,
                         &flags.tutTarget, &flags.tutSkill}) {
        *lesson = false;
    }
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    EnemyDataConfig trainer;
    trainer.name = "Bench";
    trainer.battleType = 2;
    trainer.monsters = {{25, LEVEL}, {16, LEVEL}, {2, LEVEL}};
    scene.battleState->PreLoadData(nullptr, BattleMode::Trainer, trainer, true);
    scene.ChangeState(GameState::Battle);
    ZKR::BattleController& battle = Controller();
    Expect(_driver.WaitUntil([&] { return !battle.enemyIds.empty(); }, SCREEN_LIMIT_SECONDS),
           "the battle screen did not open");

    // The team is given as Ready would, without the pick panel's cards.
    const double start = NowMs();
    // The clock started just before this, once the enemies were present, so opening the screen is
    // not part of the opening's figure.
    battle.LoadPlayerData(std::vector<ZKR::MonsterConfig>{{10, LEVEL, 9001}, {16, LEVEL, 9002}});
    battle.LoadEnemyData();
    battle.StartGameHandle();
    Expect(_driver.WaitUntil([&] { return !battle.IsStarting(); }, OPENING_LIMIT_SECONDS), "the opening did not end");
    const double openingMs = NowMs() - start;
    // Ends when either the open places or the player's monsters run out. The count of places is
    // lowered here by hand, once for each send.
    while (battle.availableMonster > 0 && battle.PlayerHasMonster()) {
        battle.TryNextPlayerMonster(battle.playerIds.front().uniqueID);
        --battle.availableMonster;
        _driver.Wait(SEND_SECONDS);
    }
    TurnBaseEvent::ChangeBattleStateTriggerEvent();

    FrameSamples rounds;
    BattleNS::TurnBasedManager& turns = *BattleNS::TurnBasedManager::Instance();
    bool isSpecial = true;
    // The limit counts simulated time, one FRAME for each sample, so a slow machine does not get
    // fewer frames. A finished round ends the loop sooner.
    for (double left = ROUNDS_SECONDS; left > 0; left -= drive::Driver::FRAME) {
        if (turns.IsAwaitingPlayer()) {
            // Strikes only when the turn waits for the player, passing true first, then false, and
            // so on in turn.
            TurnBaseEvent::MonsterStartAtkTrigger(isSpecial);
            isSpecial = !isSpecial;
        }
        rounds.Sample(_driver);
        if (turns.battleState == BattleNS::TurnBasedManager::BattleState::RoundFinish) break;
    }
    scene.battleState->isWin = false;
    scene.ReturnFromBattle();
    _driver.Wait(LEAVE_SECONDS);

    // Leaving the battle ran through plain waits, so its frames are not in this summary.
    Json figures = rounds.Summary();
    figures["opening_ms"] = std::round(openingMs);
    figures["turns"] = turns.TurnCount();
    return figures;
}

}  // namespace vx::bench
