#pragma once

#include "engine/scene/Component.h"
#include "map/culling/ICullingTransform.h"

namespace vx {

/// A component whose own object is always culled.
class CulledComponent : public Component, public ICullingTransform {
public:
    bool IsCulling() const override { return true; }
    Vec3 GetObjectPosition() const override { return Position(); }
    Object& GetObjectCulling() const override { return GetObject(); }
};

}  // namespace vx
