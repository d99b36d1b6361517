/*
 * Moves an object to an offset from what it follows, turns it to what it looks at, and hands out
 * the resulting pose and lens as a CameraShot. Track moves the object; Shot only reads the pose
 * that is there, so it belongs after Track in a frame. Enabling and disabling keep up the shared
 * list behind Enabled().
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/Time.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/DollyTrack.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

struct EnabledCameras : std::vector<Ref<VirtualCamera>> {};

}  // namespace

VX_REGISTER(VirtualCamera);

void VirtualCamera::Describe(Fields& f) {
    f.Add("priority", priority);
    f.Add("fieldOfView", fieldOfView);
    f.Add("follow", follow);
    f.Add("followOffset", followOffset);
    f.Add("turnsWithTarget", turnsWithTarget);
    f.Add("followDamping", followDamping);
    f.Add("lookAt", lookAt);
    f.Add("lookOffset", lookOffset);
    f.Add("lookDamping", lookDamping);
}

void VirtualCamera::Validate() const {
    Expect(fieldOfView > 0 && fieldOfView < 180, "'fieldOfView' must lie between 0 and 180");
}

std::span<const Ref<VirtualCamera>> VirtualCamera::Enabled() {
    return Service<EnabledCameras>();
}

void VirtualCamera::OnEnable() {
    // Appending keeps the list in the order of enabling, so a camera that is disabled and enabled
    // again goes to its end.
    Service<EnabledCameras>().emplace_back(this);
    Snap();
}

void VirtualCamera::OnDisable() {
    std::erase(Service<EnabledCameras>(), Ref<VirtualCamera>(this));
}

void VirtualCamera::Track(float seconds) {
    // The exchange stores this frame while testing the last one; damping twice in a frame would
    // close too much of the lag.
    if (std::exchange(_trackedFrame, Time::Frame()) == Time::Frame()) return;
    const bool snaps = std::exchange(_snaps, false);
    const auto share = [&](float damping) { return snaps ? 1 : DampingShare(damping, seconds); };
    Object& object = GetObject();

    const DollyTrack* dolly = object.Get<DollyTrack>();
    if (follow) {
        const Quat heading = turnsWithTarget ? AngleAxis(follow->Euler().y, UP) : NO_ROTATION;
        // Only the heading turns the offset, and the track's point with it, so a target that
        // pitches or rolls does not tilt the camera's place.
        const Vec3 goal = follow->Position() + heading * (followOffset + (dolly ? dolly->Point() : Vec3(0)));
        const Vec3 shares(share(followDamping.x), share(followDamping.y), share(followDamping.z));
        object.SetPosition(glm::mix(object.Position(), goal, shares));
    } else if (dolly) {
        // With nothing to follow, the track sets the place outright, without damping.
        object.SetLocalPosition(dolly->Point());
    }

    // Taken after the move, so that the camera aims from where it now stands.
    const Vec3 direction = lookAt ? Normalized(lookAt->Position() + lookOffset - object.Position()) : Vec3(0);
    if (direction == Vec3(0)) return;
    object.SetRotation(glm::slerp(object.Rotation(), LookRotation(direction), share(lookDamping)));
}

CameraShot VirtualCamera::Shot() const {
    // The noise works on this copy, so the shake never gets into the pose that the next frame
    // damps from.
    const CameraShot steady{Position(), GetObject().Rotation(), fieldOfView};
    const CameraNoise* noise = GetObject().Get<CameraNoise>();
    return noise && noise->IsLive() ? noise->Disturb(steady) : steady;
}

}  // namespace vx
