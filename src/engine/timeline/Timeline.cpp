/*
 * Ties the tracks of a scripted scene to their fields in content and checks what TimelinePlayer
 * relies on when it plays them. Describe hands the lists on, and each entry describes itself in
 * turn. Validate then looks at times, animators and camera tracks without changing anything.
 */
#include "engine/timeline/Timeline.h"

#include "engine/animation/Animator.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Timeline);

void Timeline::Motion::Describe(Fields& f) {
    f.Require("target", target);
    f.Add("position", position);
    f.Add("rotation", rotation);
    f.Add("scale", scale);
}

void Timeline::Animation::Describe(Fields& f) {
    f.Add("at", at);
    f.Require("target", target);
    f.Add("state", state);
    f.Add("fade", fade);
    f.Add("trigger", trigger);
    f.Add("floats", floats);
}

void Timeline::Activation::Describe(Fields& f) {
    f.Require("target", target);
    f.Add("from", from);
    f.Add("to", to);
}

void Timeline::Shot::Describe(Fields& f) {
    f.Add("at", at);
    f.Require("camera", camera);
    f.Add("blend", blend);
    f.Add("fieldOfView", fieldOfView);
    f.Add("pathPosition", pathPosition);
}

void Timeline::Signal::Describe(Fields& f) {
    f.Require("at", at);
    f.Require("call", call);
}

void Timeline::Describe(Fields& f) {
    f.Require("length", length);
    f.Add("motions", motions);
    f.Add("animations", animations);
    f.Add("activations", activations);
    f.Add("shots", shots);
    f.Add("signals", signals);
}

void Timeline::Validate() const {
    // Both ends count: with a length of 5, the times 0 and 5 pass and 5.1 does not.
    const auto expectWithin = [&](float time) {
        Expect(time >= 0 && time <= length, "{} lies outside its length", time);
    };
    for (const Signal& signal : signals) expectWithin(signal.at);
    for (const Animation& animation : animations) {
        expectWithin(animation.at);
        // The player finds the animator the same way and passes over an animation without one in
        // silence.
        Expect(animation.target->GetInChildren<Animator>() != nullptr, "{} has no Animator", animation.target->name);
    }
    for (const Shot& shot : shots) {
        expectWithin(shot.at);
        // The player writes a keyed path position to the DollyTrack on the camera's own object.
        if (!shot.pathPosition.IsEmpty()) shot.camera->GetObject().Require<DollyTrack>();
    }
    // TimelinePlayer::ShowShot finds the current shot by binary search, which needs this order.
    // Equal times pass, and the last of them is the one shown.
    Expect(std::ranges::is_sorted(shots, {}, &Shot::at), "the shots are not in order of time");
}

}  // namespace vx
