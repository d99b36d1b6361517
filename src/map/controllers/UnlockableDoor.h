#pragma once

#include "map/culling/CulledComponent.h"
#include "map/format/ObjectRecords.h"

namespace vx {

struct IndoorDataRuntime;
struct UnlockableDoorDataRuntime;

/// A door that a pipe puzzle opens for good.
class UnlockableDoor : public CulledComponent {
public:
    /// Also the number of its puzzle.
    int id = 0;

    void Describe(Fields& f) override;

    /// A door that is open already returns to the pool and answers false.
    bool InitInIndoor(const UnlockableDoorDataConfig& record, IndoorDataRuntime& floor,
                      std::function<void(UnlockableDoor&)> onUnlockDoor);
    void OnPlayerEnterInteracting();
    void OnPlayerExitInteracting();
    void OnWin();

private:
    bool Init(const UnlockableDoorDataConfig& record);

    std::shared_ptr<UnlockableDoorDataRuntime> _runtimeData;
    std::function<void(UnlockableDoor&)> _onUnlockDoor;
};

}  // namespace vx
