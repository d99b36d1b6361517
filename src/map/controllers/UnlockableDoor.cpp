/*
 * Ties one door of an indoor floor to its saved state and to the connect button. InitInIndoor
 * fetches the saved record and either places the door or gives it back to the pool. While the
 * player stands at it, the door is the current one in connectingState and the button shows. OnWin
 * records the unlocking, removes the door and tells the owner.
 */
#include "map/controllers/UnlockableDoor.h"

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/ConnectingState.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(UnlockableDoor);

void UnlockableDoor::Describe(Fields& f) {
    f.Operation("OnPlayerEnterInteracting", this, &UnlockableDoor::OnPlayerEnterInteracting);
    f.Operation("OnPlayerExitInteracting", this, &UnlockableDoor::OnPlayerExitInteracting);
}

bool UnlockableDoor::InitInIndoor(const UnlockableDoorDataConfig& record, IndoorDataRuntime& floor,
                                  std::function<void(UnlockableDoor&)> onUnlockDoor) {
    id = record.id;
    // Must be set before Init, which reads isUnlock from it to decide whether the door is placed
    // at all.
    _runtimeData = floor.GetUnlockableDoorDataRuntime(id);
    _onUnlockDoor = std::move(onUnlockDoor);
    return Init(record);
}

bool UnlockableDoor::Init(const UnlockableDoorDataConfig& record) {
    if (_runtimeData->isUnlock) {
        Pool::Despawn(GetObject());
        return false;
    }
    GetObject().SetLocalPosition(record.localPosition);
    GetObject().SetLocalEuler(record.localRotation);
    return true;
}

void UnlockableDoor::OnPlayerEnterInteracting() {
    GameplaySceneManager::Instance()->connectingState->SetCurrentUnlockableDoor(*this);
    GuiManager::Instance()->homeScreen->connectBtn->SetActive(true);
}

void UnlockableDoor::OnPlayerExitInteracting() {
    // Only the button changes; this leaves the door set in connectingState.
    GuiManager::Instance()->homeScreen->connectBtn->SetActive(false);
}

void UnlockableDoor::OnWin() {
    // Hides the button first, as the door is about to go and could not do so on the player's
    // leaving.
    OnPlayerExitInteracting();
    _runtimeData->isUnlock = true;
    Pool::Despawn(GetObject());
    // Called last, so the owner finds the flag set and the door already despawned.
    _onUnlockDoor(*this);
}

}  // namespace vx
