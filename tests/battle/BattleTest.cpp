/*
 * Sets up a battle without its screen: audio, effects, and the battle and AI controllers on one
 * object. Tests then add creatures with Fighter, which spawns a body from the pool and enters it
 * on the chosen side's field.
 */
#include "battle/BattleTest.h"

#include "battle/controller/GamePlayManager.h"
#include "battle/turns/EnemyAI.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/save/SavedData.h"
#include "core/save/records/OtherDataRuntime.h"
#include "engine/scene/Pool.h"

namespace vx {

BattleTest::BattleTest() {
    Spawn(R"({"AudioManager": {"audioSourceBG": ".", "audioSourceSFX": "."}, "AudioSource": {}})");
    Template<>("effects/effects").Instantiate();
    Spawn(R"({"name": "Battle", "GamePlayManager": {"battleController": "."}, "BattleController": {"enemyAI": "."},
              "EnemyAI": {}})");
    OtherData().firstBattle = false;
}

MonsterController& BattleTest::Fighter(int species, int level, bool isOpponent) {
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(species, level);
    MonsterController& body = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(species, stage));
    // A pooled body may still carry its last fight, so it is reset before it is loaded. Opponents
    // get the unique id 1 and the player's creatures 100, so two fighters on one side share an id.
    body.ResetMonsterData();
    (isOpponent ? Controller().allSelectedEnemyMonster : Controller().allSelectedPlayerMonster).emplace_back(&body);
    const std::array datas{species, level, isOpponent ? 1 : 100};
    body.LoadData(datas);
    return body;
}

ZKR::BattleController& BattleTest::Controller() {
    return *ZKR::GamePlayManager::Instance()->battleController;
}

}  // namespace vx
