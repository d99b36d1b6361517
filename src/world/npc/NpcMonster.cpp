/*
 * Takes a wild spot through its roster, one body at a time, and hides the next body until a stored
 * respawn time has passed. Each spawn reduces data.monsters to the current creature, which
 * StartBattle hands to the battle. After a win Disappear advances the roster and sets the respawn
 * time, and a callback from the real-time counter shows the body again and unsubscribes.
 */
#include "world/npc/NpcMonster.h"

#include "battle/creature/MonsterController.h"
#include "battle/state/BattleState.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/services/RealTimeCounter.h"
#include "engine/fields/Fields.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/Collider.h"
#include "quest/dialogue/Warning.h"
#include "world/npc/PatrolPath.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

void NpcMonster::SpawnCharacterController() {
    // Only the first spawn may read the roster from data, because afterwards data.monsters holds a
    // single creature. The win count picks the start: 7 wins with 3 creatures give 7 % 3 = 1. The
    // roster must not be empty, as its size is the divisor.
    if (std::exchange(canGetData, false)) {
        if (_monstersCache.empty()) _monstersCache = data.monsters;
        data.monsters.assign(1, {});
        _count = WinCount() % static_cast<int>(_monstersCache.size());
    }
    const EnemyDataConfig::Monster current = _monstersCache.at(_count);
    data.monsters.assign(1, current);
    const MonsterDataConfig& species = DataConfigManager::Instance()->GetMonsterDataConfig(current.monster_id);
    const int stage = species.Stage(current.monster_level);
    data.name = species.names.at(stage);
    character = AssetsSO::Instance()->GetMonsterPrefab(current.monster_id, stage).Instantiate(&GetObject());
    warningSign = static_cast<MonsterController&>(*character).warningSign;
    HideWarningSign();
    if (!_isNotRespawn) Subscribe();
}

void NpcMonster::Subscribe() {
    // Removing first keeps one registration however often the creature spawns.
    Unsubscribe();
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &NpcMonster::OnMonsterAppearUpdate);
}

void NpcMonster::Unsubscribe() {
    if (RealTimeCounter::CheckIfExist())
        RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &NpcMonster::OnMonsterAppearUpdate);
}

void NpcMonster::OnDestroy() {
    NpcController::OnDestroy();
    if (!_isNotRespawn) Unsubscribe();
}

void NpcMonster::OnMonsterAppearUpdate(DateTime now) {
    // A respawn time equal to now already counts as reached, as in ShowByRespawnTime.
    if (localTimeRespawn - now > TimeSpan()) return;
    SetTIMER(0);
    ShowBody(true);
    Unsubscribe();
}

void NpcMonster::ShowByRespawnTime() {
    ShowBody(RealTimeCounter::Now() - localTimeRespawn >= TimeSpan());
}

void NpcMonster::ShowBody(bool shown) {
    if (character) character->SetActive(shown);
    if (trigger) trigger->SetEnabled(shown && !CanPassNPC());
}

void NpcMonster::SetCanPassNPC(bool canPass) {
    NpcController::SetCanPassNPC(canPass);
    // A body still waiting for its respawn keeps its trigger off even when passing is forbidden.
    if (trigger) trigger->SetEnabled(!canPass && character && character->IsActive());
}

void NpcMonster::OnUpdate() {
    NpcController::OnUpdate();
    MoveTriggerToCharacter(trigger.Get());
}

void NpcMonster::OnPlayerExit(PlayerController& contact) {
    if (player == &contact) player = {};
}

void NpcMonster::ShowWarningSign() {
    if (!warningSign) return;
    // Over the head, however tall the creature is.
    const ModelRenderer* model = character->GetObject().GetInChildren<ModelRenderer>();
    // Without a model the height counts as 0.5, which puts the sign at 0.5 + 0.25 = 0.75.
    const float height = model && model->model ? model->model->height : 0.5f;
    warningSign->GetObject().SetLocalPosition(UP * (height + SIGN_GAP));
    static_cast<MonsterController&>(*character).ShowWarningSign();
}

void NpcMonster::HideWarningSign() {
    if (character) static_cast<MonsterController&>(*character).HideWarningSign();
}

bool NpcMonster::IsWarningSignShown() const {
    return warningSign && warningSign->IsActive();
}

void NpcMonster::StartBattle(bool canRun) {
    GameplaySceneManager& scene = *GameplaySceneManager::Instance();
    scene.battleState->PreLoadData(this, BattleMode::Monster, data, canRun);
    scene.ChangeState(GameState::Battle);
}

void NpcMonster::Disappear() {
    SetWinCount(WinCount() + 1);
    // Advanced by hand, because SpawnCharacterController reads the win count only the first time.
    // From index 2 of 3 creatures it wraps to 0.
    _count = (_count + 1) % static_cast<int>(_monstersCache.size());
    if (!_isNotRespawn) {
        SetTIMER(patrolPath->disappearTime);
        // Set before the spawn below, which subscribes the callback that compares against it.
        localTimeRespawn = RealTimeCounter::Now().AddSeconds(TIMER());
        SetTimeRespawn(localTimeRespawn);
    }
    if (character) character->GetObject().Destroy();
    // The next creature keeps its model's own scale.
    SpawnCharacterController();
    PlaceOnCurrentPoint();
    moveState = MoveState::Path;
    Free(character.Get());
    // The fresh body has to be hidden explicitly; the counter's callback shows it later, unless
    // _isNotRespawn kept that from being subscribed.
    ShowBody(false);
}

}  // namespace vx
