#pragma once

#include <span>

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
    // A trainer's body does none of these.
    virtual void ThrowBall(bool /*isPlayer*/, int /*id*/, int /*level*/) {}
    virtual void NormalAttack(IBattle& /*target*/) {}
    virtual void SpecialAttack(IBattle& /*target*/) {}
    virtual void Mega() {}
    /// Returns whether the hit missed.
    virtual bool GetDamage(float /*damage*/, float /*couterValue*/, bool /*isCrit*/) { return false; }
    /// The end of an attack.
    virtual void ResetTurn() {}
    /// A creature's species, level and unique id.
    virtual void LoadData(std::span<const int> /*datas*/) {}

protected:
    ~IBattle() = default;
};

}  // namespace vx
