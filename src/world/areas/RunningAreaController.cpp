/*
 * Sets up a road to another world from its configuration and starts the journey when its trigger
 * operation is called. Init has to run before the contact, because it stores the index that the
 * contact hands to the scene.
 */
#include "world/areas/RunningAreaController.h"

#include "core/data/AssetsSO.h"
#include "core/data/TextAssetsSO.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/text/WorldLabel.h"
#include "map/format/WorldTextAssetsSO.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

VX_REGISTER(RunningAreaController);

void RunningAreaController::Describe(Fields& f) {
    f.Require("textCity", textCity);
    f.Require("arrowDirection", arrowDirection);
    f.Operation("OnInteractedTriggerPoint", this, &RunningAreaController::OnInteractedTriggerPoint);
    f.Operation("OnLeaveInteractedTriggerPoint", this, &RunningAreaController::OnLeaveInteractedTriggerPoint);
}

void RunningAreaController::Init(const SpecialAreaDataConfig& specialArea, MapDataRuntime& mapDataRuntime) {
    SpecialArea::Init(specialArea, mapDataRuntime);
    // The first value is the index of the target world, the second the arrow's rotation. An index
    // outside the world list makes at() throw below.
    toCityIndex = specialArea.value1;
    arrowDirection->SetLocalEuler(specialArea.value2);
    const auto& worlds = AssetsSO::Instance()->textAssetsSO->worldTextAssetsSO->worldTextAssetDatas;
    textCity->SetText("Move to " + worlds.at(toCityIndex).mapName);
}

void RunningAreaController::OnInteractedTriggerPoint() {
    // The target is stored before the run is started, so the running code can already read it.
    GameplaySceneManager::Instance()->targetNextWorldIndex = toCityIndex;
    GuiManager::Instance()->homeScreen->OnClick_StartRunning();
}

}  // namespace vx
