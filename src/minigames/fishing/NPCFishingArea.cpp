/*
 * Fits a wild creature to a fishing spot. Setup builds it hidden and switched off, a catch throws
 * its body from the water to the land, and the end of that jump opens the card on the fishing
 * screen. Hiding the body is shared by the start of a fight and the end of fishing.
 */
#include "minigames/fishing/NPCFishingArea.h"

#include "base/Error.h"
#include "battle/creature/EffectManager.h"
#include "core/data/FishingDatasSO.h"
#include "engine/fields/Fields.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/fishing/FishingScreen.h"
#include "ui/host/GuiManager.h"
#include "world/npc/PatrolPath.h"
#include "world/player/BaseController.h"

namespace vx {

VX_REGISTER(NPCFishingArea);

void NPCFishingArea::InitInFishingArea(int spotID, const FishingAreaDataSO& dataSO,
                                       std::shared_ptr<NPCDataRuntime> dataRuntime) {
    // Spot 3 gets the id 1003.
    id = FIRST_ID + spotID;
    trigger = GetObject().GetInChildren<SphereCollider>();
    patrolPath = GetObject().GetInChildren<PatrolPath>();
    // Both are dereferenced below, so a badly built spot is reported here by what it lacks.
    Expect(trigger && patrolPath,
           "a fishing spot's creature needs a sphere trigger and a patrol path among its children");
    npcDataRuntime = std::move(dataRuntime);
    data = dataSO.enemyDataConfig;
    Expect(!data.monsters.empty(), "a fishing spot's roster is empty");
    _isNotRespawn = true;
    SpawnCharacterController();
    // A path with a single waypoint at zero offset gives the creature nowhere to walk.
    PatrolPathDataConfig still;
    still.pathWaypointLocalPos.assign(1, Vec3(0));
    patrolPath->Init(still);
    PlaceOnCurrentPoint();
    trigger->SetEnabled(false);
    SetEnabled(false);
    if (character) character->SetActive(false);
}

void NPCFishingArea::PullFromFishing(const Vec3& startPos, const Vec3& endPos) {
    if (!character) return;
    BaseController& body = *character;
    // A jump still under way would fight the new one for the body and show the card a second time.
    _jump.Kill();
    body.SetActive(true);
    // The jump sets the position directly, and an enabled capsule could collide on the way.
    body.Capsule().SetEnabled(false);
    body.GetObject().SetPosition(startPos);
    body.GetObject().SetRotation(LookRotation(BACK));
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->SpawnEffect(effects->waterSplashEffect, startPos, SPLASH_SECONDS);
    _jump = Tweens::Jump(body.GetObject(), endPos, JUMP_HEIGHT, 1, JUMP_SECONDS).OnComplete(Guard([this] {
        if (const Ref<GuiManager> gui = GuiManager::Instance(); gui && gui->fishingScreen)
            gui->fishingScreen->ShowMonsterStats(data);
    }));
}

void NPCFishingArea::DropFromFishing() {
    if (character) character->SetActive(false);
}

void NPCFishingArea::StopFromFishing() {
    // Killed before the body is hidden, so the jump cannot finish later and show a card after
    // fishing has ended.
    _jump.Kill();
    DropFromFishing();
}

// The creature's loss is the player's win, hence the callback's name.
void NPCFishingArea::OnLoseFight() {
    if (_onPlayerWinFight) _onPlayerWinFight();
}

}  // namespace vx
