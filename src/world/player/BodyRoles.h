#pragma once

#include "engine/math/Math.h"

/// What a character's body offers to those who direct it. Only components implement these.
namespace vx {

/// A body that its owner steers: the player's follower, or an NPC.
class IFollow {
public:
    virtual void StartFollow() = 0;
    virtual void UpdateInput(const Vec3& input) = 0;
    virtual void SetInstantPosition(const Vec3& position) = 0;
    virtual void DoJumpBooster(float height) = 0;

protected:
    ~IFollow() = default;
};

/// A body that takes a place in an arena.
class IBattle {
public:
    /// Places it, in its battle pose and with its capsule off.
    virtual void StartBattle(const Vec3& position, const Quat& rotation) = 0;
    /// Also stops whatever it was doing.
    virtual void EndBattle() = 0;

protected:
    ~IBattle() = default;
};

}  // namespace vx
