#pragma once

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

struct BreakableWallDataRuntime;
struct MapDataRuntime;

/// Blocks a path until the player, having learnt how, breaks it for good.
class BreakableWall : public CulledComponent {
public:
    int id = 0;
    Ref<Object> model;
    Ref<Object> effectBreakWall;

    void Describe(Fields& f) override;

    /// A wall that is broken already returns to the pool and answers false.
    bool InitInMap(const BreakableWallDataConfig& record, MapDataRuntime& mapDataRuntime,
                   std::function<void(BreakableWall&)> onBreakWall);
    void OnPlayerEnterInteracting();
    void OnPlayerExitInteracting();
    void DoBreakWallSequence();

private:
    Routine IEBreakingWall();

    std::shared_ptr<BreakableWallDataRuntime> _runtimeData;
    std::function<void(BreakableWall&)> _onBreakWall;
};

}  // namespace vx
