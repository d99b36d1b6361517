#pragma once

#include <memory>

#include "base/DateTime.h"

/// What is remembered of the things that stand on a map or in a room. Each `id` is the thing's id in its layout.
namespace vx {

class Fields;

struct NPCDataRuntime {
    int id = 0;
    bool fighted = false;
    float timer = 0;
    bool giftClaimed = false;
    int fightCount = 0;
    int winCount = 0;
    /// When it comes back after a defeat.
    DateTime respawnTime;
    bool canPass = false;
    bool isVisible = true;
    /// The NPC has stored its first state here.
    bool hasInit = false;

    void Describe(Fields& f);
};

struct CollectableDataRuntime {
    int id = 0;
    bool isCollected = false;

    void Describe(Fields& f);
};
using CollectableBallDataRuntime = CollectableDataRuntime;
using CollectableChestDataRuntime = CollectableDataRuntime;

struct BreakableWallDataRuntime {
    int id = 0;
    bool isBreak = false;

    void Describe(Fields& f);
};

struct BreakableChestDataRuntime {
    int id = 0;
    bool isBreak = false;
    bool hasClaimReward = false;

    void Describe(Fields& f);
};

struct TeleportWaypointDataRuntime {
    int id = 0;
    bool isActive = false;

    void Describe(Fields& f);
};

struct UnlockableDoorDataRuntime {
    int id = 0;
    bool isUnlock = false;

    void Describe(Fields& f);
};

/// No saved record holds one.
struct IndoorElevatorDataRuntime {
    int id = 0;

    void Describe(Fields& f);
};

struct FishingAreaDataRuntime {
    /// The creature fished up here, never null. Its id is the area's.
    std::shared_ptr<NPCDataRuntime> dataRuntime = std::make_shared<NPCDataRuntime>();

    void Describe(Fields& f);
};

}  // namespace vx
