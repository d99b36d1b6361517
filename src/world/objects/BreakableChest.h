#pragma once

#include "map/format/ObjectRecords.h"
#include "world/objects/Breakable.h"

namespace vx {

class BreakableChestItemDataSO;
class NPCBreakableChest;
struct BreakableChestDataRuntime;
struct IndoorDataRuntime;
struct MapDataRuntime;

/// A crate in a room that holds a reward, or a guardian that must be beaten before the crate counts as claimed.
class BreakableChest : public Breakable {
public:
    /// The key of what it holds.
    int dataId = 0;
    Ref<NPCBreakableChest> npcBreakableChest;

    void Describe(Fields& f) override;

    /// A chest that is used up returns to the pool and answers false: a claimed one, or for anything but a
    /// guardian a broken one.
    bool InitInIndoor(const BreakableChestDataConfig& record, IndoorDataRuntime& indoorDataRuntime,
                      std::function<void(BreakableChest&)> onBreakChest);
    /// Chests stand in rooms only: this binds the record and places nothing.
    bool InitInMap(const BreakableChestDataConfig& record, MapDataRuntime& mapDataRuntime,
                   std::function<void(BreakableChest&)> onBreakChest);
    void DoBreakChestSequence();

private:
    void StartBreaking() override { DoBreakChestSequence(); }
    const BreakableChestItemDataSO& Content() const;
    bool Init(const BreakableChestDataConfig& record);
    Routine IEBreakingChest();
    void Reward(const BreakableChestItemDataSO& content);
    void OnCompleteChest();

    std::shared_ptr<BreakableChestDataRuntime> _runtimeData;
    std::function<void(BreakableChest&)> _onBreakChest;
};

}  // namespace vx
