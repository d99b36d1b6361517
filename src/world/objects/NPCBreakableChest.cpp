#include "world/objects/NPCBreakableChest.h"

#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/data/BreakableChestDatasSO.h"
#include "core/data/DataConfigManager.h"
#include "core/save/records/PlacedRecords.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"

namespace vx {

VX_REGISTER(NPCBreakableChest);

void NPCBreakableChest::InitInBreakableChest(const BreakableChestItemDataSO& dataSO,
                                             std::shared_ptr<NPCDataRuntime> dataRuntime, Action onPlayerWin) {
    _npcDataRuntime = std::move(dataRuntime);
    _data = EnemyDataConfig(&dataSO.enemyDataConfig);
    _onPlayerWinFight = std::move(onPlayerWin);

    DespawnCharacter();
    const EnemyDataConfig::Monster& guardian = _data.monsters.front();
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(guardian.monster_id, guardian.monster_level);
    _character = Pool::Spawn(AssetsSO::Instance()->GetMonsterPrefab(guardian.monster_id, stage), &GetObject());
    _character->GetObject().SetLocalPosition(Vec3(0));
    _character->GetObject().SetLocalRotation(NO_ROTATION);
}

void NPCBreakableChest::OnLoseFight() {
    Call(_onPlayerWinFight);
}

MonsterController* NPCBreakableChest::Character() const {
    return _character.Get();
}

void NPCBreakableChest::DespawnCharacter() {
    if (_character) Pool::Despawn(std::exchange(_character, nullptr)->GetObject());
}

}  // namespace vx
