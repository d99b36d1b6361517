#pragma once

#include <span>

#include "engine/camera/CameraShot.h"
#include "engine/scene/Component.h"

namespace vx {

/// A point of view that a CameraBrain may show: its object's pose and a lens. While it is enabled it moves its object
/// after `follow` and turns it to `lookAt`; without them the object stays as it is put. A DollyTrack or a CameraNoise
/// on the same object adds to it.
class VirtualCamera final : public Component {
public:
    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 60;

    Ref<Object> follow;
    /// From the followed object, along the world's axes.
    Vec3 followOffset{0};
    /// The offset turns with the followed object's heading.
    bool turnsWithTarget = false;
    /// The seconds in which it makes up nearly two thirds of its lag, per axis; 0 is rigid.
    Vec3 followDamping{0};

    Ref<Object> lookAt;
    Vec3 lookOffset{0};
    float lookDamping = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// Skips the damping in the next frame, as after being enabled. For when its target is teleported.
    void Snap() { _snaps = true; }
    /// Its view now, noise included.
    CameraShot Shot() const;

    /// The enabled ones, in the order they were enabled.
    static std::span<const Ref<VirtualCamera>> Enabled();
    /// Moves it for this frame; a second call in the same frame does nothing.
    void Track(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::int64_t _trackedFrame = -1;
    bool _snaps = true;
};

}  // namespace vx
