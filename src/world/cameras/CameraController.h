#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Switches between the outdoor and the room camera.
class CameraController : public Component {
    // TODO(world): the two virtual cameras.
public:
    void SetBasicCamera(float /*blendTime*/) {}
    void SetInHouseCamera(float /*blendTime*/) {}
};

}  // namespace vx
