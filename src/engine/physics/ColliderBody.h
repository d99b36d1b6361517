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
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

}  // namespace vx
