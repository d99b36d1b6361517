#pragma once

#include "engine/math/Math.h"

namespace vx {

class Object;

/// A placed object that its map switches on and off by its distance from the player. Only components implement it.
class ICullingTransform {
public:
    virtual ~ICullingTransform() = default;

    /// While this is false the object keeps its state.
    virtual bool IsCulling() const = 0;
    virtual Vec3 GetObjectPosition() const = 0;
    /// What is switched.
    virtual Object& GetObjectCulling() const = 0;
};

/// What the distances are measured from.
class ICullingRoot {
public:
    virtual ~ICullingRoot() = default;

    virtual Vec3 GetObjectPosition() const = 0;
};

}  // namespace vx
