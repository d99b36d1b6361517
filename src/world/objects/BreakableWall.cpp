/*
 * Places a wall from its map record and, when it is broken, runs a timed sequence that records the
 * break and removes the wall. The outdoor setup binds the saved state and callback first, because
 * the shared Init decides from that state whether the wall still stands. The breaking routine
 * later writes to the same shared state.
 */
#include "world/objects/BreakableWall.h"

#include "core/save/SavedData.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Pool.h"

namespace vx {

constexpr float BREAK_SECONDS = 2;

VX_REGISTER(BreakableWall);

void BreakableWall::Describe(Fields& f) {
    Breakable::Describe(f);
}

bool BreakableWall::InitInMap(const BreakableWallDataConfig& record, MapDataRuntime& mapDataRuntime,
                              std::function<void(BreakableWall&)> onBreakWall) {
    id = record.id;
    _runtimeData = mapDataRuntime.GetBreakableWallDataRuntime(id);
    _onBreakWall = std::move(onBreakWall);
    return Init(record);
}

bool BreakableWall::InitInIndoor(const BreakableWallDataConfig& record, IndoorDataRuntime& indoorDataRuntime,
                                 std::function<void(BreakableWall&)> onBreakWall) {
    id = record.id;
    _runtimeData = indoorDataRuntime.GetBreakableWallDataRuntime(id);
    _onBreakWall = std::move(onBreakWall);
    return false;
}

bool BreakableWall::Init(const BreakableWallDataConfig& record) {
    if (_runtimeData->isBreak) {
        Pool::Despawn(GetObject());
        return false;
    }
    // A pooled wall comes back as its last break left it.
    ShowStanding(true);
    effectBreakWall->SetActive(false);
    GetObject().SetLocalPosition(record.localPosition);
    GetObject().SetLocalScale(record.localScale);
    return true;
}

void BreakableWall::DoBreakWallSequence() {
    StartRoutine(IEBreakingWall());
}

Routine BreakableWall::IEBreakingWall() {
    // Set before the wait, so a sequence that is cut short still counts as broken at the next
    // Init.
    _runtimeData->isBreak = true;
    OnPlayerExitInteracting();
    HoldPlayer(true);
    effectBreakWall->SetActive(true);
    model->SetActive(false);
    co_await Seconds(BREAK_SECONDS);
    // The hold taken before the wait ends here, ahead of the callback and the return to the pool.
    HoldPlayer(false);
    Call(_onBreakWall, *this);
    Pool::Despawn(GetObject());
}

}  // namespace vx
