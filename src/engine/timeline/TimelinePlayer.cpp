/*
 * Plays a Timeline by working out the state for the current time, and separately collects the
 * moments that were passed since the last update. Poses, active objects and the shot follow from
 * the time alone, so they can be set anew in each update. Animations and signals must come once,
 * so they are picked by the interval between two updates. Anything called on the way may stop or
 * restart the player, which the run number reveals.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/DollyTrack.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fields/Fields.h"
#include "engine/timeline/Timeline.h"

namespace vx {
namespace {

void Move(const Timeline::Motion& motion, float time) {
    if (!motion.position.IsEmpty()) motion.target->SetLocalPosition(motion.position.Evaluate(time));
    if (!motion.rotation.IsEmpty()) motion.target->SetLocalEuler(motion.rotation.Evaluate(time));
    if (!motion.scale.IsEmpty()) motion.target->SetLocalScale(motion.scale.Evaluate(time));
}

void Animate(const Timeline::Animation& animation) {
    Animator* animator = animation.target ? animation.target->GetInChildren<Animator>() : nullptr;
    if (!animator) return;
    animator->CrossFade(animation.state, animation.fade);
    if (!animation.trigger.empty()) animator->SetTrigger(animation.trigger);
    for (const auto& [name, value] : animation.floats) animator->SetFloat(name, value);
}

}  // namespace

VX_REGISTER(TimelinePlayer);

void TimelinePlayer::Describe(Fields& f) {
    f.Add("timeline", timeline);
    f.Add("playOnEnable", playOnEnable);
    f.Add("onFinished", onFinished);
    f.Operation("Play", this, &TimelinePlayer::Play);
    f.Operation("Stop", this, &TimelinePlayer::Stop);
}

void TimelinePlayer::OnEnable() {
    if (playOnEnable) Play();
}

void TimelinePlayer::PlayTimeline(Timeline& other) {
    timeline = other;
    Play();
}

void TimelinePlayer::Play() {
    // Gives back the camera of the playing before and makes a new run, so an update that is still
    // under way drops the rest of its work.
    Stop();
    if (!timeline) return;
    _time = 0;
    _isPlaying = _isFresh = true;
    ShowObjects();
    ShowShot();
}

void TimelinePlayer::Stop() {
    ++_run;
    _isPlaying = false;
    ReleaseCamera();
}

void TimelinePlayer::OnUpdate() {
    if (!_isPlaying) return;
    if (!timeline) return Stop();
    const int run = _run;
    // Times are due when they lie after `from`, so a fresh start uses -1 to include those at 0.
    const double from = std::exchange(_isFresh, false) ? -1 : _time;
    // Stopping exactly at the length lets entries at the very end fall due and makes the test for
    // the end below hold.
    _time = std::min<double>(_time + Time::Delta(), timeline->length);
    ShowObjects();
    if (run == _run) ShowShot();
    // A signal can call Play or Stop. What was collected for the old run is then skipped, and so
    // is the ending.
    for (const auto& due : DueSince(from)) {
        if (run == _run) due.second();
    }
    if (run != _run || _time < timeline->length) return;
    // Stopped before the event is raised, so that a handler can play again without being stopped
    // afterwards.
    Stop();
    onFinished.Raise();
}

std::vector<std::pair<float, Action>> TimelinePlayer::DueSince(double from) const {
    std::vector<std::pair<float, Action>> due;
    // Open at the start and closed at the end, so neighbouring updates share no moment: 1.0 is due
    // in (0.9, 1.0] and not in (1.0, 1.1].
    const auto isDue = [&](float at) { return at > from && at <= _time; };
    for (const Timeline::Animation& animation : timeline->animations) {
        if (isDue(animation.at)) due.emplace_back(animation.at, [&animation] { Animate(animation); });
    }
    for (const Timeline::Signal& signal : timeline->signals) {
        if (isDue(signal.at)) due.emplace_back(signal.at, [&signal] { signal.call.Raise(); });
    }
    // Stable, so at equal times animations stay ahead of signals, each in the order of their list.
    std::ranges::stable_sort(due, {}, &std::pair<float, Action>::first);
    return due;
}

void TimelinePlayer::ShowObjects() const {
    const float time = Elapsed();
    for (const Timeline::Motion& motion : timeline->motions) {
        if (motion.target) Move(motion, time);
    }
    // An object may have several spans.
    const auto& spans = timeline->activations;
    for (const Timeline::Activation& activation : spans) {
        // Asks all spans of the same target, or the last one listed would decide. With spans 0 to
        // 2 and 5 to 6, at 5.5 the first has ended but the object is still active.
        const auto holds = [&](const Timeline::Activation& span) {
            return span.target == activation.target && time >= span.from && (!span.to || time < *span.to);
        };
        if (activation.target) activation.target->SetActive(std::ranges::any_of(spans, holds));
    }
}

void TimelinePlayer::ShowShot() {
    // The first shot that starts later; the one before it is current. With shots at 0, 2 and 5, at
    // time 3 this finds the one at 5 and shows the one at 2.
    const auto later = std::ranges::upper_bound(timeline->shots, Elapsed(), {}, &Timeline::Shot::at);
    if (later == timeline->shots.begin() || !(later - 1)->camera) return;
    const Timeline::Shot& shot = *(later - 1);
    // Shots in a row on one camera do not force it again; just their curves start anew.
    if (shot.camera != _camera) {
        ReleaseCamera();
        _camera = shot.camera;
        // Must be read before the camera is switched on, since ReleaseCamera switches off only
        // what was off before.
        _cameraWasActive = _camera->IsActive();
        _camera->SetActive(true);
        CameraBrain::Force(*_camera, shot.blend);
    }
    const float time = Elapsed() - shot.at;
    if (!shot.fieldOfView.IsEmpty()) _camera->fieldOfView = shot.fieldOfView.Evaluate(time);
    if (shot.pathPosition.IsEmpty()) return;
    _camera->GetObject().Require<DollyTrack>().pathPosition = shot.pathPosition.Evaluate(time);
}

void TimelinePlayer::ReleaseCamera() {
    const Ref<VirtualCamera> camera = std::exchange(_camera, nullptr);
    if (!camera) return;
    CameraBrain::Release(*camera);
    if (!_cameraWasActive) camera->SetActive(false);
}

}  // namespace vx
