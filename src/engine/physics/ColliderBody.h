#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/Collider.h"

namespace vx {

/// A present collider's entry in the collision world. Private to this folder.
struct Collider::Body {
    Volume volume;
    std::uint32_t poseVersion = 0;
    bool isCharacter = false;
    /// A shape frees itself through its own aligned operator delete, which takes the pointer that delete has just
    /// released: the analyser calls that a use after free, so the code that deletes a body or a shape waives it.
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

}  // namespace vx
