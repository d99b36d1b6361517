/*
 * Runs an apple from its setup to its end, which is either being collected or timing out. A
 * countdown fed by the in-game time counter and a follow routine started by the player's touch run
 * side by side, and both finish in the same callback. That callback's owner removes the apple;
 * IsCollected tells the two endings apart.
 */
#include "world/objects/Food.h"

#include "battle/creature/EffectManager.h"
#include "core/save/SavedData.h"
#include "core/services/AudioManager.h"
#include "core/services/IngameTimeCounter.h"
#include "core/services/VibrationExtension.h"
#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Collider.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

constexpr float REACH = 0.5f;

VX_REGISTER(Food);

void Food::Describe(Fields& f) {
    f.Add("speed", speed);
}

void Food::Init(float despawnTime, bool isDespawn, Gone collectFoodAction) {
    _despawnTimeLeft = despawnTime;
    _isDespawn = isDespawn;
    _collectFoodAction = std::move(collectFoodAction);
    _isCollected = false;
}

void Food::InitQuest(int index, Gone collectFoodAction) {
    id = index;
    Init(0, false, std::move(collectFoodAction));
}

void Food::StartDespawn() {
    // Removing first keeps a repeated start, such as OnEnable followed by an explicit call, from
    // registering the countdown twice.
    StopDespawn();
    if (_isDespawn) IngameTimeCounter::Instance()->AddEventCounterCallBack(this, &Food::AutoDespawnFood);
}

void Food::StopDespawn() {
    if (IngameTimeCounter::CheckIfExist())
        IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &Food::AutoDespawnFood);
}

void Food::OnDisable() {
    StopDespawn();
    StopAllRoutines();
    // The stopped routine never reaches its own reset, and a flag left set would keep the apple
    // from being drawn again.
    _isDrawn = false;
}

void Food::AutoDespawnFood(float time) {
    _despawnTimeLeft -= time;
    if (_despawnTimeLeft > 0) return;
    StopDespawn();
    EffectManager::Instance()->SpawnSmokeExplosion(Position());
    Call(_collectFoodAction, *this);
}

void Food::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player") || _isCollected || GameplaySceneManager::Instance()->worldSpeed != 1) return;
    // The flag allows one follow routine at a time, however often the trigger fires.
    if (!std::exchange(_isDrawn, true)) StartRoutine(IEFollow(other.GetObject()));
}

Routine Food::IEFollow(Ref<Object> player) {
    for (;;) {
        co_await NextFrame();
        // A body that is gone takes nothing.
        if (!player) break;
        // The step scales with frame time: at speed 1, an apple 2 units from a still player covers
        // 1.5 units in about 1.5 seconds and is then within REACH.
        GetObject().SetPosition(MoveTowards(Position(), player->Position(), speed * Time::Delta()));
        if (glm::distance(Position(), player->Position()) <= REACH) {
            CollectedFood();
            break;
        }
    }
    _isDrawn = false;
}

void Food::CollectedFood() {
    _isCollected = true;
    AudioManager::Instance()->PlaySoundCollectApple();
    UserData().AddFood(1, "In_Map");
    GuiManager::Instance()->FoodCoinCol(Position());
    VibrationExtension::VibCollectFood();
    EffectManager::Instance()->SpawnSmokeExplosion(Position());
    // Comes last because the owner may despawn the apple here, and the effects above need its
    // position.
    Call(_collectFoodAction, *this);
}

}  // namespace vx
