#pragma once

#include "engine/math/Math.h"

namespace vx {

class Fields;

enum class SpecialAreaType {
    Running,
    Digging,
    MonsterRace,
    Fishing,
    MoveIndoor,
    MoveOutdoor,
    MoveIndoorLayer,
    MoveIndoorElevator,
    ComingSoon,
    Surfing,
    RPS,
    MonsterSort
};
enum class BallType { Ball_Normal, Ball_Rare, Ball_Vippro };
enum class ChestType { Chest_Normal, Chest_Epic, Chest_Legend };

/// A place that does something when the player enters it. The values mean:
///
///     Running          value1 the target world, value2 the arrow's Euler angles
///     Fishing          value1 the spot's id, value2 the direction of the cast, value3 the key of its catch
///     MoveIndoor       value1 the room, value3 the floor
///     MoveIndoorLayer  value3 the floor
///     RPS              value1 its id, value3 its key
struct SpecialAreaDataConfig {
    SpecialAreaType specialArenaType = SpecialAreaType::Running;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{0};
    int value1 = 0;
    Vec3 value2{0};
    int value3 = 0;

    void Describe(Fields& f);
};

struct FoodSpawnerDataConfig {
    Vec3 localPosition{0};
    /// The least number of foods in a drop, and one more than the most.
    Vec2i spawnAmmountInterval{0};
    /// The least and most seconds between drops.
    Vec2 spawnDelayTimeInterval{0};
    float radius = 0;
    float despawnTime = 0;

    void Describe(Fields& f);
};

// Each `id` below keys the object's saved state: it is unique for its kind within a world or floor, and never changes.

struct CollectableBallDataConfig {
    int id = 0;
    BallType ballType = BallType::Ball_Normal;
    Vec3 localPosition{0};

    void Describe(Fields& f);
};

struct CollectableChestDataConfig {
    int id = 0;
    ChestType chestType = ChestType::Chest_Normal;
    Vec3 localPosition{0};

    void Describe(Fields& f);
};

struct TeleportWaypointDataConfig {
    int id = 0;
    Vec3 localPosition{0};

    void Describe(Fields& f);
};

struct BreakableWallDataConfig {
    int id = 0;
    Vec3 localPosition{0};
    Vec3 localRotation{0};
    Vec3 localScale{0};

    void Describe(Fields& f);
};

struct BreakableChestDataConfig {
    int id = 0;
    /// The key of what it holds.
    int dataID = 0;
    Vec3 localPosition{0};
    Vec3 localRotation{0};

    void Describe(Fields& f);
};

struct UnlockableDoorDataConfig {
    /// Also the number of its puzzle.
    int id = 0;
    Vec3 localPosition{0};
    Vec3 localRotation{0};

    void Describe(Fields& f);
};

}  // namespace vx
