#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace vx {

class Camera;
class TextureView;

/// Raises its event when its object's collider is pressed, as a stage camera shows it through a picture on the canvas.
/// Controls on the canvas take their presses first.
class GenderView : public Component {
public:
    Event eMouseDown;
    /// The stage camera, and the picture of its texture.
    Ref<Camera> viewCamera;
    Ref<TextureView> picture;

    void Describe(Fields& f) override;

private:
    void OnUpdate() override;
    bool IsPressed(Vec2 screenPoint) const;
};

}  // namespace vx
