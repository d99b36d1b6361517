/*
 * Ties a fishing spot on the map to its catch and to the home screen. Init takes the id, the
 * facing and the catch's key from the area's three values, then readies the creature with that
 * catch and the spot's saved state. Entering the trigger hands the spot to the fishing state and
 * shows the fishing button, and leaving hides the button.
 */
#include "minigames/fishing/FishingAreaController.h"

#include "base/Log.h"
#include "core/data/DatasSO.h"
#include "core/data/FishingDatasSO.h"
#include "core/save/records/WorldDataRuntime.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "minigames/fishing/FishingState.h"
#include "minigames/fishing/NPCFishingArea.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(FishingAreaController);

void FishingAreaController::Describe(Fields& f) {
    f.Require("npcFishingArea", npcFishingArea);
    f.Operation("OnInteractedTriggerPoint", this, &FishingAreaController::OnInteractedTriggerPoint);
    f.Operation("OnLeaveInteractedTriggerPoint", this, &FishingAreaController::OnLeaveInteractedTriggerPoint);
}

void FishingAreaController::Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) {
    SpecialArea::Init(specialArea, mapDataRuntime);
    id = specialArea.value1;
    _fishingDirection = specialArea.value2;
    const auto& spots = DatasSO::Instance()->fishingDatasSO->dictionaryFishingAreaDataSO;
    const auto spot = spots.find(specialArea.value3);
    // An unknown catch leaves the creature without its setup, while the id and the direction are
    // already stored.
    if (spot == spots.end()) {
        Log::Error("fishing spot {} names the catch {}, which the fishing registry lacks", id, specialArea.value3);
        return;
    }
    npcFishingArea->InitInFishingArea(id, *spot->second, mapDataRuntime.GetFishingAreaDataRuntime(id)->dataRuntime);
}

Quat FishingAreaController::GetFishingRotation() const {
    // Height is dropped, so (0, -1, 1) looks along (0, 0, 1). At least one of x and z must be
    // nonzero, as a zero vector has no direction.
    return LookRotation(Vec3(_fishingDirection.x, 0, _fishingDirection.z));
}

void FishingAreaController::OnInteractedTriggerPoint() {
    // The state gets the spot before the button appears, so a press finds the right one.
    GameplaySceneManager::Instance()->fishingState->SetCurrentFishArea(*this);
    GuiManager::Instance()->homeScreen->fishingBtn->SetActive(true);
}

void FishingAreaController::OnLeaveInteractedTriggerPoint() {
    // The state keeps the last spot entered; the button is what limits fishing to the inside of one.
    GameplaySceneManager::Instance()->fishingState->SetCurrentFishArea(*this);
    GuiManager::Instance()->homeScreen->fishingBtn->SetActive(false);
}

}  // namespace vx
