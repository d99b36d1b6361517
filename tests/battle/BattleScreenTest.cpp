/*
 * Builds the battle layer that the battle screen's tests share and brings the screen to a known
 * point. The constructor spawns the controllers and lays out a trainer battle; a test may then put
 * its own creature on the field with Acting before it calls Open or OpenFight. Open runs the real
 * opening but carries the player's side, the clock's speed and the acting creature across it.
 * Strikes chosen on the screen arrive through the turn event and are collected in order.
 */
#include "battle/BattleScreenTest.h"

#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "battle/turns/TurnBaseEvent.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "engine/Time.h"
#include "engine/scene/Pool.h"

namespace vx {

BattleScreenTest::BattleScreenTest() {
    Spawn(R"({"name": "Layer", "GamePlayManager": {"battleController": "."}, "BattleController": {},
              "TurnBasedManager": {}, "CameraManager": {}})");
    OtherDataRuntime& flags = OtherData();
    for (auto* lesson : {&flags.firstBattle, &flags.tutSuperCrit, &flags.tutSpeedUpGame, &flags.tutSwap,
                         &flags.tutTarget, &flags.tutSkill}) {
        *lesson = false;
    }
    EnemyDataConfig trainer;
    trainer.name = "Mira";
    // These two creatures are listed again in enemyIds below, with the same species and levels.
    // Change both lists together.
    trainer.monsters = {{.monster_id = 10, .monster_level = 4}, {.monster_id = 16, .monster_level = 2}};
    State().enemyDatas = trainer;
    State().mode = BattleMode::Trainer;
    Controller().enemyIds = {{.id = 10, .level = 4, .uniqueID = 1}, {.id = 16, .level = 2, .uniqueID = 2}};
    TurnBaseEvent::OnMonsterStartAtk().Add([this](bool isSpecial) { strikes.push_back(isSpecial); });
}

BattleState& BattleScreenTest::State() {
    return *Scene().battleState;
}

ZKR::BattleController& BattleScreenTest::Controller() {
    return *ZKR::GamePlayManager::Instance()->battleController;
}

void BattleScreenTest::Open() {
    Gui().ShowBattleScreen();
    RunFor(1);
    // The opening builds the enemy's side from the battle's data. The player's side that a test lays out stands for
    // the picks and the throws, so it is put back after the opening, and kept out of its reset.
    ZKR::BattleController& battle = Controller();
    const auto players = battle.playerIds;
    // The fields are moved out rather than copied, so InitBattle finds both lists empty and cannot
    // touch the bodies a test has placed.
    const MonsterList field = std::exchange(battle.allSelectedPlayerMonster, {});
    const MonsterList enemies = std::exchange(battle.allSelectedEnemyMonster, {});
    const int available = battle.availableMonster;
    const auto type = battle.battleType;
    const float speed = Time::Scale();
    BattleNS::TurnBasedManager& turns = *BattleNS::TurnBasedManager::Instance();
    const Ref<MonsterController> acting = turns.curMonster;
    Root().InitBattle();
    battle.playerIds = players;
    battle.allSelectedPlayerMonster = field;
    battle.allSelectedEnemyMonster = enemies;
    battle.availableMonster = available;
    battle.battleType = type;
    Time::SetScale(speed);
    // Restored last, after InitBattle has run, so that the turn still belongs to the creature from
    // Acting. The step then lets the screen run once with the restored state.
    turns.curMonster = acting;
    Step();
}

void BattleScreenTest::OpenFight() {
    Open();
    RunFor(3);
    Screen().ShowIngamePanel();
    RunFor(1);
    Screen().HideSelectionMonsterPanel();
    Screen().ShowAttackPanel();
    Step();
}

MonsterController& BattleScreenTest::Acting(int species, int level) {
    // The level decides the evolution stage, and the stage decides which prefab is pooled.
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(species, level);
    MonsterController& body = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(species, stage));
    body.ResetMonsterData();
    // The body borrows the unique id of the first unlocked creature, so it matches an entry in the
    // save. The save must hold at least one, as front() on an empty list is undefined.
    const std::array datas{species, level, UserData().unlockedMonsters.front()->uniqueID};
    body.LoadData(datas);
    Controller().allSelectedPlayerMonster.emplace_back(&body);
    BattleNS::TurnBasedManager::Instance()->curMonster = &body;
    return body;
}

}  // namespace vx
