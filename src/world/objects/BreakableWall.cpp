#include "world/objects/BreakableWall.h"

#include "core/save/SavedData.h"
#include "engine/canvas/Button.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"
#include "ui/home/HomeScreen.h"
#include "ui/host/GuiManager.h"
#include "world/player/PlayerController.h"
#include "world/scene/GameplaySceneManager.h"

namespace vx {

namespace {

constexpr float BREAK_SECONDS = 2;

void HoldPlayer(bool isHeld) {
    GuiManager& gui = *GuiManager::Instance();
    GameplaySceneManager::Instance()->player->SetBonusSpeed(isHeld ? 0 : 1);
    gui.homeScreen->ShowMainPanel(!isHeld);
    isHeld ? gui.TempDisableBottomMenu() : gui.ResumeBottomMenu();
}

}  // namespace

VX_REGISTER(BreakableWall);

void BreakableWall::Describe(Fields& f) {
    f.Require("model", model);
    f.Require("effectBreakWall", effectBreakWall);
    f.Operation("OnPlayerEnterInteracting", this, &BreakableWall::OnPlayerEnterInteracting);
    f.Operation("OnPlayerExitInteracting", this, &BreakableWall::OnPlayerExitInteracting);
}

bool BreakableWall::InitInMap(const BreakableWallDataConfig& record, MapDataRuntime& mapDataRuntime,
                              std::function<void(BreakableWall&)> onBreakWall) {
    id = record.id;
    _runtimeData = mapDataRuntime.GetBreakableWallDataRuntime(id);
    _onBreakWall = std::move(onBreakWall);
    if (_runtimeData->isBreak) {
        Pool::Despawn(GetObject());
        return false;
    }
    // It may have been broken in its last life in the pool.
    model->SetActive(true);
    effectBreakWall->SetActive(false);
    GetObject().SetLocalPosition(record.localPosition);
    GetObject().SetLocalScale(record.localScale);
    return true;
}

void BreakableWall::OnPlayerEnterInteracting() {
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    home.breakingBtn->SetActive(true);
    home.SetListenerBreaking(Guard([this] { DoBreakWallSequence(); }));
}

void BreakableWall::OnPlayerExitInteracting() {
    GuiManager::Instance()->homeScreen->breakingBtn->SetActive(false);
}

void BreakableWall::DoBreakWallSequence() {
    StartRoutine(IEBreakingWall());
}

Routine BreakableWall::IEBreakingWall() {
    _runtimeData->isBreak = true;
    OnPlayerExitInteracting();
    HoldPlayer(true);
    effectBreakWall->SetActive(true);
    model->SetActive(false);
    co_await Seconds(BREAK_SECONDS);
    HoldPlayer(false);
    _onBreakWall(*this);
    Pool::Despawn(GetObject());
}

}  // namespace vx
