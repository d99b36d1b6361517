/*
 * Holds the overworld's references to a battle's fighters and takes them down when the battle is
 * left. The look-ups on the enemy's roster go through Battle() to the battle layer's controller
 * and answer 0 or false when there is none. A throw is handed to the player's body, whose callback
 * carries the result. RunAwayInBattle only gives notice and stops routines; the clean-up itself is
 * EndBattle's.
 */
#include "battle/state/ArenaBattleController.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/controller/CameraManager.h"
#include "battle/controller/GamePlayManager.h"
#include "battle/creature/MonsterController.h"
#include "battle/state/BattleComponent.h"
#include "battle/state/BattleState.h"
#include "battle/state/TmpGameType.h"
#include "battle/turns/TurnBasedManager.h"
#include "core/services/AudioManager.h"
#include "core/template/Timer.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "world/npc/EnemyController.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {
namespace {

// Null while there is no manager, or while it holds no controller, so callers must check.
ZKR::BattleController* Battle() {
    const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance();
    return manager ? manager->battleController.Get() : nullptr;
}

/// Ends the battle pose of a trainer's or creature's body and hands it back.
void Return(Component* body) {
    if (!body) return;
    // A body that is inactive or is no IBattle skips EndBattle, but still goes back to the pool.
    if (auto* fighter = dynamic_cast<IBattle*>(body); fighter && body->IsActive()) fighter->EndBattle();
    Pool::Despawn(body->GetObject());
}

}  // namespace

VX_REGISTER(ArenaBattleController);

void ArenaBattleController::Describe(Fields& f) {
    f.Add("battleIsland", battleIsland);
}

void ArenaBattleController::OnCreate() {
    if (battleIsland) battleIsland->SetActive(false);
}

// The level goes into the shared TmpGameType, not into this component; BattleState::PreLoadData
// sets it before a battle.
void ArenaBattleController::InitEnemyDamageConfig(int aiLevel) {
    TmpGameType::Current().aiLevel = aiLevel;
}

void ArenaBattleController::EndBattle() {
    if (battleIsland) battleIsland->SetActive(false);
    // Bodies that the battle hid (a trainer out of view, a recalled creature, the player's after a catch) go back
    // too, and no mirror outlives the battle, since the pool hands the same bodies out again.
    Return(std::exchange(currentPlayer, {}).Get());
    // The exchange empties the reference before the body is handed back, so a second EndBattle
    // finds null here and Return does nothing.
    Return(std::exchange(currentEnemy, {}).Get());
    currentMonsterPlayer = nullptr;
    currentMonsterEnemy = nullptr;
    if (ZKR::BattleController* battle = Battle()) battle->ResetBattleData();
    if (const Ref<ZKR::GamePlayManager> manager = ZKR::GamePlayManager::Instance()) manager->UnLoadSKillData();
    // The scene's own battle decides whose turn data is cleared; the singleton is asked only when
    // the scene has no newBattle.
    if (const Ref<GameplaySceneManager> scene = GameplaySceneManager::Instance(); scene && scene->newBattle) {
        if (scene->newBattle->battleTurnbaseManager) scene->newBattle->battleTurnbaseManager->ClearData();
    } else if (const Ref<BattleNS::TurnBasedManager> turns = BattleNS::TurnBasedManager::Instance()) {
        turns->ClearData();
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->TurnOffCamera();
    // Comes last, so that assets let go by the steps above can count as unused.
    Assets::ReleaseUnused();
}

// Listeners are called before the routines stop, so a routine that a listener starts on this
// component is stopped as well.
void ArenaBattleController::RunAwayInBattle() {
    BattleRunAwayCallback.Raise();
    StopAllRoutines();
}

void ArenaBattleController::ThrowCatchBall(bool canCatch, std::function<void(bool)> callback, int skinId) {
    // Without a thrower or a target the caller still gets its answer, a miss, and no sound is
    // scheduled.
    if (!currentPlayer || !currentMonsterEnemy) {
        if (callback) callback(false);
        return;
    }
    // The callback is moved away here, so nothing below may call it.
    currentPlayer->CatchThrow(*currentMonsterEnemy, canCatch, std::move(callback), skinId);
    Timer::Schedule(this, THROW_SOUND_DELAY, [] {
        // The audio service is looked up when the timer fires, not at the throw; if it is gone by
        // then, the throw stays silent.
        if (const Ref<AudioManager> audio = AudioManager::Instance())
            audio->PlaySoundSFX(AudioManager::Clips().throwBall);
    });
}

float ArenaBattleController::GetBattlePoint() const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return 0;
    float point = 0;
    // Stored levels count from 0, hence the 1: a roster with levels 4 and 9 gives 5 + 10 = 15.
    for (const ZKR::MonsterConfig& entry : battle->enemyIds) point += static_cast<float>(entry.level + 1);
    return point;
}

// One legendary species anywhere in the enemy's roster is enough; an empty roster gives false.
bool ArenaBattleController::IsLegentMonsterBattle() const {
    const ZKR::BattleController* battle = Battle();
    if (!battle) return false;
    return std::ranges::any_of(battle->enemyIds, [](const ZKR::MonsterConfig& entry) {
        return std::ranges::find(LEGENDARY_SPECIES, entry.id) != LEGENDARY_SPECIES.end();
    });
}

// Joins the entries as id_level with commas: id 5 at level 3 and id 22 at level 10 give
// "5_3,22_10". The level is the stored one, without the 1 that GetBattlePoint adds. An empty list
// gives an empty text.
std::string ArenaBattleController::GetPlayerMonsterIdStr() const {
    std::string text;
    for (const ZKR::MonsterConfig& entry : playerIds) {
        if (!text.empty()) text += ',';
        text += std::to_string(entry.id) + '_' + std::to_string(entry.level);
    }
    return text;
}

}  // namespace vx
