/*
 * Puts two characters on a small stage and has them cheer shortly after they appear. Showing
 * clears the previous pair first, then places the player and, by the sign of the level, a person
 * or a creature opposite. Both bodies are switched to real-time animation while they stand there,
 * and hiding switches that back before the slots are cleared.
 */
#include "battle/controller/VersusView.h"

#include "battle/creature/MonsterController.h"
#include "core/data/AssetsSO.h"
#include "core/data/DataConfigManager.h"
#include "core/data/NPCAssetSO.h"
#include "core/template/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "world/creation/IView.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerController.h"

namespace vx {
namespace {

void SetRealTime(BaseController& body, bool realTime) {
    body.GetAnimator().GetAnimator().realTime = realTime;
}

}  // namespace

VX_REGISTER(VersusView);

void VersusView::Describe(Fields& f) {
    f.Require("playerSpawner", playerSpawner);
    f.Require("enemySpawner", enemySpawner);
}

BaseController* VersusView::Stand(StageSlot& slot, const Template<>& look, Object& spawner) {
    // The slot puts the body on the stage's layer, so that only the stage's cameras see it.
    Object& body = slot.Show(look, spawner, spawner.Position());
    body.SetLocalScale(Vec3(1));
    auto* walker = body.Get<BaseController>();
    // A body without a plain BaseController may still carry a MonsterController, which is looked
    // up by its own type and then cast. If neither is found the body stands there, but the result
    // is null and nothing animates it.
    if (!walker) walker = dynamic_cast<BaseController*>(body.Get<MonsterController>());
    if (walker) SetRealTime(*walker, true);
    return walker;
}

void VersusView::Show(int idplayer, int idEnemy, int enemyLevel) {
    Hide();
    AssetsSO& assets = *AssetsSO::Instance();
    if (const Template<PlayerController> look = assets.GetPlayerPrefab(idplayer)) {
        player = Stand(_playerSlot, Template<>(look), *playerSpawner);
        Timer::Schedule(
            this, CHEER_DELAY,
            [this] {
                // Checked when the timer fires, since Hide may have emptied the reference during
                // the delay.
                if (player) player->GetAnimator().OnBattleCheering();
            },
            true);
    }
    // The sign selects the kind: -1 reads `idEnemy` as a person's asset, while 0 or more reads it
    // as a species.
    if (enemyLevel < 0) {
        const NPCAsset& person = assets.GetNPCAsset(idEnemy);
        if (!person.character) return;
        enemy = Stand(_enemySlot, Template<>(person.character), *enemySpawner);
        Timer::Schedule(
            this, CHEER_DELAY,
            [this] {
                if (enemy) enemy->GetAnimator().OnBattleCheering();
            },
            true);
        return;
    }
    // The level picks the evolution stage, and the stage picks the prefab.
    const int stage = DataConfigManager::Instance()->GetEvolutionLevel(idEnemy, enemyLevel);
    enemy = Stand(_enemySlot, Template<>(assets.GetMonsterPrefab(idEnemy, stage)), *enemySpawner);
    if (auto* creature = dynamic_cast<MonsterController*>(enemy.Get())) creature->PlayVoiceSfx();
    Timer::Schedule(
        this, CHEER_DELAY,
        [this] {
            if (enemy) enemy->GetAnimator().OnEvolution();
        },
        true);
}

void VersusView::Hide() {
    for (Ref<BaseController>* shown : {&player, &enemy}) {
        // Has to happen while the reference still holds the body; a body handed back with the flag
        // set would go on ignoring the battle's speed.
        if (*shown) SetRealTime(**shown, false);
        *shown = nullptr;
    }
    _playerSlot.Clear();
    _enemySlot.Clear();
}

}  // namespace vx
