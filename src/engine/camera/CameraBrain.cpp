/*
 * Moves a camera object to the shot of the virtual camera chosen for it, and blends when the
 * choice changes. In the Cameras phase each enabled brain tracks the virtual cameras on its
 * layers, chooses one, switches if needed and writes the resulting view to its object. Force and
 * Release set a camera that all brains share, and they take effect at the next Advance.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"

namespace vx {
namespace {

// One instance serves all brains, so a forced camera applies to each brain whose layers include
// it.
struct LiveBrains {
    std::vector<Ref<CameraBrain>> all;
    Ref<VirtualCamera> forced;
    float forcedBlendTime = 0;

    void Run(Phase phase) {
        if (phase != Phase::Cameras) return;
        for (const Ref<CameraBrain>& brain : all) brain->Advance();
    }
};

Ease EaseOf(BlendStyle style) {
    switch (style) {
        case BlendStyle::EaseInOut: return Ease::InOutSine;
        case BlendStyle::EaseIn: return Ease::InSine;
        case BlendStyle::EaseOut: return Ease::OutSine;
        default: return Ease::Linear;
    }
}

/// Turns by pitch, yaw and roll, each the shorter way, so that the horizon stays level in between.
Quat TurnLevel(const Quat& from, const Quat& to, float share) {
    const Vec3 start = ToEuler(from);
    return FromEuler(start + ShortestTurn(start, ToEuler(to)) * share);
}

}  // namespace

VX_REGISTER(CameraBrain);

void CameraBrain::Describe(Fields& f) {
    f.Add("blendTime", blendTime);
    f.Add("blendStyle", blendStyle);
    f.Add("layers", layers);
    f.Add("realTime", realTime);
}

void CameraBrain::Validate() const {
    GetObject().Require<Camera>();
}

VirtualCamera* CameraBrain::LiveCamera() const {
    return _live.Get();
}

void CameraBrain::Force(VirtualCamera& camera, float blendTime) {
    Service<LiveBrains>().forced = camera;
    Service<LiveBrains>().forcedBlendTime = blendTime;
}

void CameraBrain::Release(const VirtualCamera& camera) {
    // A camera that has since been replaced by another forced one must not end the force of its
    // successor.
    if (Service<LiveBrains>().forced.Get() == &camera) Service<LiveBrains>().forced = nullptr;
}

void CameraBrain::OnEnable() {
    Service<LiveBrains>().all.emplace_back(this);
    // Makes the first camera after enabling appear at once, without a blend from wherever the
    // object happened to be.
    _hasShown = false;
    SwitchTo(nullptr);
}

void CameraBrain::OnDisable() {
    std::erase(Service<LiveBrains>().all, Ref<CameraBrain>(this));
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) {
        if (!layers.Has(camera->GetObject().layer)) continue;
        // The forced camera wins whatever its priority, but only after the layer test above.
        if (camera == Service<LiveBrains>().forced) return camera.Get();
        // Among equals the later in the list wins: priorities 10, 20 and 20 choose the third.
        if (!best || camera->priority >= best->priority) best = camera.Get();
    }
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera* camera) {
    // A blend that is cut short goes on from where the view is.
    const Ref<VirtualCamera> source = _blend ? nullptr : _live;
    _live = camera;
    // Must follow the choice of `source`, which depends on whether a blend was running.
    _blend.reset();
    const bool isForced = _live == Service<LiveBrains>().forced;
    const float length = isForced                        ? Service<LiveBrains>().forcedBlendTime
                         : blendStyle == BlendStyle::Cut ? 0
                                                         : blendTime;
    if (!camera || !_hasShown || length <= 0) return;
    // Taken from the object itself, so it is the view last shown, even in the middle of a blend.
    const CameraShot now{Position(), GetObject().Rotation(), GetObject().Require<Camera>().fieldOfView};
    _blend = Blend{source, now, isForced ? Ease::InOutSine : EaseOf(blendStyle), length};
}

CameraShot CameraBrain::Blended(const CameraShot& to, float seconds) {
    if (_blend) {
        _blend->age += seconds;
        // Ending here keeps the share below 1, and SwitchTo makes no blend without a positive
        // length, so the division below is sound.
        if (_blend->age >= _blend->length) _blend.reset();
    }
    if (!_blend) return to;
    // While the old camera is live the blend starts from its moving shot; after that it keeps the
    // last one taken.
    if (_blend->source && _blend->source->IsLive()) _blend->from = _blend->source->Shot();
    const CameraShot& from = _blend->from;
    // With linear easing, an age of 0.5 in a length of 2 gives 0.25, and a field of view going
    // from 60 to 40 is then 55.
    const float share = Eased(_blend->ease, _blend->age / _blend->length);
    return {Lerp(from.position, to.position, share), TurnLevel(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

void CameraBrain::Advance() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Cameras that are not chosen are tracked too, and before the choice, so a shot is up to date
    // when a switch needs it.
    for (const Ref<VirtualCamera>& camera : VirtualCamera::Enabled()) {
        if (layers.Has(camera->GetObject().layer)) camera->Track(seconds);
    }
    // With no camera to choose it switches every time, so a running blend is cleared even if
    // `_live` already reads as null.
    if (VirtualCamera* chosen = Choose(); !chosen || chosen != _live.Get()) SwitchTo(chosen);
    // Without a camera the object keeps its last view, and the next camera blends from there if
    // one was shown before.
    if (!_live) return;
    const CameraShot shot = Blended(_live->Shot(), seconds);
    GetObject().SetPosition(shot.position);
    GetObject().SetRotation(shot.rotation);
    GetObject().Require<Camera>().fieldOfView = shot.fieldOfView;
    _hasShown = true;
}

}  // namespace vx
