#pragma once

#include "engine/camera/CameraShot.h"
#include "engine/scene/Component.h"

namespace vx {

/// Shakes the view of the VirtualCamera on its object, without moving the object.
/// With both gains at 8 it is a solid hit; at 1 and 0.2, a hand-held drift.
class CameraNoise final : public Component {
public:
    float amplitudeGain = 0;
    float frequencyGain = 1;
    /// The reach at an amplitude gain of 1, in units and in degrees, along the camera's own axes.
    Vec3 positionReach{0.006f, 0.006f, 0};
    Vec3 rotationReach{0.1f, 0.08f, 0.12f};

    void Describe(Fields& f) override;
    CameraShot Disturb(CameraShot shot) const;

private:
    void OnUpdate() override;

    double _phase = 0;
};

}  // namespace vx
