#pragma once

#include "map/format/ObjectRecords.h"
#include "world/objects/Breakable.h"

namespace vx {

struct BreakableWallDataRuntime;
struct IndoorDataRuntime;
struct MapDataRuntime;

/// Blocks a path until the player, having learnt how, breaks it for good.
class BreakableWall : public Breakable {
public:
    void Describe(Fields& f) override;

    /// A wall that is broken already returns to the pool and answers false. It keeps its template's rotation.
    bool InitInMap(const BreakableWallDataConfig& record, MapDataRuntime& mapDataRuntime,
                   std::function<void(BreakableWall&)> onBreakWall);
    /// Walls stand outdoors only: this binds the record and places nothing.
    bool InitInIndoor(const BreakableWallDataConfig& record, IndoorDataRuntime& indoorDataRuntime,
                      std::function<void(BreakableWall&)> onBreakWall);
    void DoBreakWallSequence();

private:
    void StartBreaking() override { DoBreakWallSequence(); }
    bool Init(const BreakableWallDataConfig& record);
    Routine IEBreakingWall();

    std::shared_ptr<BreakableWallDataRuntime> _runtimeData;
    std::function<void(BreakableWall&)> _onBreakWall;
};

}  // namespace vx
