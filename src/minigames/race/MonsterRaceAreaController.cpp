/*
 * Shows the home screen's racing button on entering the area and hides it on leaving. Describe
 * registers both handlers as named operations, and neither keeps any state, so the button's active
 * flag is the only record.
 */
#include "minigames/race/MonsterRaceAreaController.h"

#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"

namespace vx {

VX_REGISTER(MonsterRaceAreaController);

void MonsterRaceAreaController::Describe(Fields& f) {
    f.Operation("OnEnterRaceArea", this, &MonsterRaceAreaController::OnEnterRaceArea);
    f.Operation("OnLeaveRaceArea", this, &MonsterRaceAreaController::OnLeaveRaceArea);
}

void MonsterRaceAreaController::OnEnterRaceArea() {
    GuiManager::Instance()->homeScreen->racingBtn->SetActive(true);
}

void MonsterRaceAreaController::OnLeaveRaceArea() {
    GuiManager::Instance()->homeScreen->racingBtn->SetActive(false);
}

}  // namespace vx
