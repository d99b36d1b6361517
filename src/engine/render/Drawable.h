#pragma once

#include "engine/scene/Component.h"

namespace vx {

class DrawQueue;

/// A component that shows something while it is live. Drawing must change nothing that the game can notice, since
/// frames may be drawn twice or not at all. A subclass that overrides the enable or disable hook calls these too.
class Drawable : public Component {
public:
    /// Called for each camera that shows the object's layer.
    virtual void Draw(DrawQueue&) {}
    /// Called once a frame, after all cameras, with a queue that has no camera and takes only DrawQueue::Flat.
    virtual void DrawOverScreen(DrawQueue&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
