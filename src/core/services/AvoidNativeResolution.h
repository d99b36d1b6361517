#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Keeps the screen awake, and sets its resolution and frame rate.
class AvoidNativeResolution : public Component {
public:
    /// How often all copies together may do so in one run.
    int totalChange = 1;
    float overideScale = 1;
    int perfectFps = 60;
    bool fullScreen = true;

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace vx
