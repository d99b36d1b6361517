/*
 * Moves a capsule in short strides, pushing it out of the solids after each, and smooths what is
 * shown between fixed steps. Move gathers the nearby solids once, and PushOut and LiftOnto work on
 * that list. For the smoothing, BeginStep puts back the latest simulated pose, EndStep records the
 * new one and Interpolate shows a blend of the last two. Moves of a step must come between the
 * first two, or they would start from a blended pose.
 */
#include "engine/physics/CharacterController.h"

#include "engine/Time.h"
#include "engine/fields/Fields.h"
#include "engine/physics/Physics.h"

namespace vx {
namespace {

constexpr int MOST_PUSHES = 6;
constexpr int MOST_STRIDES = 200;
constexpr int LIFT_BISECTIONS = 12;
constexpr float TOLERANCE = 1e-4f;
/// A stride of this part of the radius never takes the capsule's axis into a solid, so the way out is the way back.
constexpr float STRIDE = 0.5f;

}  // namespace

VX_REGISTER(CharacterController);

CharacterController::CharacterController() {
    SetRadius(0.2f);
    SetCenter({0, 0.5f, 0});
}

void CharacterController::Describe(Fields& f) {
    CapsuleCollider::Describe(f);
    f.Add("stepHeight", stepHeight);
    f.Add("slopeLimit", slopeLimit);
}

void CharacterController::OnEnable() {
    CapsuleCollider::OnEnable();
    // Starts all three poses from the present one, so that it does not glide in from where it was
    // last shown.
    TakeOverPose();
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    _trail.clear();
    _velocity = Vec3(0);
    _isGrounded = false;
}

void CharacterController::Move(const Vec3& motion) {
    const float length = glm::length(motion);
    // A motion with a NaN or infinite part leaves the position, velocity and ground state as they
    // were.
    if (!IsLive() || !std::isfinite(length)) return;
    Volume capsule = WorldVolume();
    const Vec3 start = capsule.center;
    // Reaches far enough for the whole motion and a step up, as the list serves every stride.
    Service<Physics>().FindSolids(start, capsule.Reach() + length + stepHeight, _solids);

    // A radius of 0.2 gives strides of 0.1, so a motion of 0.25 takes 3. Beyond about 20 units the
    // strides grow instead, which keeps them to 200 at most.
    const float strideLength = std::max(capsule.radius * STRIDE, length / MOST_STRIDES + TOLERANCE);
    // At least one, so that a zero motion still pushes out and finds the ground.
    const int strides = std::max(CeilToInt(length / strideLength), 1);
    _isGrounded = false;
    for (int i = 0; i < strides; ++i) {
        // Measured before the stride, so that the step height counts from where it stood.
        const float feet = capsule.center.y - capsule.Reach().y;
        capsule.center += motion / static_cast<float>(strides);
        PushOut(capsule, feet);
        _trail.push_back(capsule.center);
    }

    const Vec3 covered = capsule.center - start;
    // Ignores shifts of up to 0.00001 units, so that settling at rest does not keep moving the
    // object.
    const bool hasMoved = SquaredLength(covered) > 1e-10f;
    if (hasMoved) GetObject().SetPosition(Position() + covered);
    _velocity = hasMoved && Time::Delta() > 0 ? covered / Time::Delta() : Vec3(0);
}

void CharacterController::PushOut(Volume& capsule, float feet) {
    for (int push = 0; push < MOST_PUSHES; ++push) {
        // The deepest first: where two tiles meet that is the face of one, and leaving it clears the other's edge.
        const Volume* solid = nullptr;
        // Overlaps up to the tolerance count as touching and are left alone.
        Separation deepest{.distance = -TOLERANCE};
        for (const Volume& candidate : _solids) {
            const Separation separation = Separate(capsule, candidate);
            if (separation.distance >= deepest.distance) continue;
            deepest = separation;
            solid = &candidate;
        }
        if (!solid) return;

        const bool isGround = deepest.normal.y >= Levelness();
        // Rising straight up out of a slope takes more than the depth: 0.08 deep with a normal y
        // of 0.8 needs 0.1. On ground that is too steep, it tries to step up instead.
        const auto lift = isGround ? -deepest.distance / deepest.normal.y : LiftOnto(capsule, *solid, feet);
        if (lift) {
            // Straight up, so that standing on a slope does not slide.
            capsule.center.y += *lift;
            _isGrounded = true;
        } else if (deepest.normal.y > 0) {
            // Level only, so that walking into steep ground does not climb it.
            const Vec3 away(deepest.normal.x, 0, deepest.normal.z);
            // Goes further sideways to make up for the lost height. With normal (0.8, 0.6, 0) and
            // distance -0.08 it moves 0.1 along x, which is 0.08 along the normal.
            capsule.center -= away * (deepest.distance / SquaredLength(away));
        } else {
            capsule.center -= deepest.normal * deepest.distance;
        }
    }
}

// Finds the smallest lift that clears the solid, or none if that is no step it may take. The
// capsule is a copy, free to be moved for trying.
std::optional<float> CharacterController::LiftOnto(Volume capsule, const Volume& solid, float feet) const {
    const float base = capsule.center.y;
    const auto lifted = [&](float lift) {
        capsule.center.y = base + lift;
        return Separate(capsule, solid);
    };
    float low = 0;
    // The lift that brings its lowest point to the step height above the old feet. If it still
    // overlaps there, the solid is too high.
    float high = feet + stepHeight - (base - capsule.Reach().y);
    if (high <= 0 || lifted(high).distance < 0) return std::nullopt;
    // `high` is always clear of the solid. Twelve halvings of 0.3 leave less than 0.0001.
    for (int i = 0; i < LIFT_BISECTIONS; ++i) {
        const float middle = (low + high) / 2;
        (lifted(middle).distance < 0 ? low : high) = middle;
    }
    // The round bottom can touch a point above its lowest one, so the ledge's own height is tested
    // too.
    const Vec3 ledge = lifted(high).point;
    return ledge.y <= feet + stepHeight && solid.IsOnTop(ledge, Levelness()) ? std::optional(high) : std::nullopt;
}

void CharacterController::TakeOverChanges() {
    const Pose now = LocalPose();
    // A pose that differs from the one last shown was set from outside. Position and rotation are
    // checked apart, so that turning the object does not interrupt the smoothing of its path. The
    // comparison is exact and relies on the object returning just what Show set.
    if (now.position != _shown.position) _previous.position = _latest.position = now.position;
    if (now.rotation != _shown.rotation) _previous.rotation = _latest.rotation = now.rotation;
}

void CharacterController::Show(const Pose& pose) {
    _shown = pose;
    GetObject().SetLocalPosition(pose.position);
    GetObject().SetLocalRotation(pose.rotation);
}

void CharacterController::BeginStep() {
    TakeOverChanges();
    Show(_latest);
    _previous = _latest;
}

void CharacterController::Interpolate(float fraction) {
    TakeOverChanges();
    const bool turns = _previous.rotation != _latest.rotation;
    // A fraction of 0.25 between x = 2 and x = 3 shows 2.25. `_latest` stays as it is, ready for
    // the next BeginStep.
    Show({Lerp(_previous.position, _latest.position, fraction),
          turns ? glm::slerp(_previous.rotation, _latest.rotation, fraction) : _latest.rotation});
}

}  // namespace vx
