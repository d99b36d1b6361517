#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Camera;
class Canvas;

/// The speech bubbles over the world.
// TODO(quest): the bubbles and the talk button.
class BarkUI : public Component {
public:
    /// What places things over the world. Both are looked up on creation.
    Ref<Camera> m_Camera;
    Ref<Canvas> canvas;

private:
    void OnCreate() override;
};

}  // namespace vx
