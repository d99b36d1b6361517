/*
 * Keeps the clips that are playing, oldest first, and decides what follows them. Each Advance
 * takes at most one transition, moves the playbacks on while collecting their events, and then
 * goes to the current clip's next one if it has ended. Mix lays the visible playbacks on a rig
 * from oldest to newest, each by its opacity, and the ambient clips on top. The resolved set is
 * held by pointer, so it must outlive the machine.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/Rig.h"

namespace vx {

StateMachine::StateMachine(const AnimationSet::Resolved& set, const Clip* start) : _set(&set) {
    if (start) CrossFade(*start, 0);
}

void StateMachine::CrossFade(const Clip& clip, float seconds) {
    if (&clip == Current() && !clip.restarts && seconds > 0) return;
    _playing.push_back({&clip, seconds});
    DropCovered();
}

float StateMachine::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void StateMachine::SetParameter(std::string_view name, float value) {
    // A NaN would carry on through damped steps and into the blends, so it becomes 0.
    _parameters[std::string(name)] = std::isfinite(value) ? value : 0;
}

bool StateMachine::IsDue(const AnimationSet::Transition& transition) const {
    const std::string_view state = Current() ? std::string_view(Current()->name) : "";
    // Without a trigger, a transition to the current state is not due, or it would start again
    // each frame. A trigger may lead back to the same state.
    if (transition.trigger.empty() ? transition.to == state : !_triggers.contains(transition.trigger)) return false;
    if (!transition.when.empty() && Parameter(transition.when) == 0) return false;
    if (!transition.unless.empty() && Parameter(transition.unless) != 0) return false;
    return transition.from.empty() || std::ranges::count(transition.from, state) > 0;
}

std::vector<std::string> StateMachine::Advance(float seconds) {
    for (const AnimationSet::Transition& transition : _set->transitions) {
        if (!IsDue(transition)) continue;
        // The trigger is used up even when the target state is unknown; other triggers stay set.
        _triggers.erase(transition.trigger);
        if (const Clip* clip = _set->Find(transition.to)) CrossFade(*clip, transition.fade);
        break;
    }
    std::vector<std::string> events;
    for (Playback& playback : _playing) Step(playback, seconds, events);
    const Clip* current = Current();
    // Time beyond the end is not carried over: the next clip starts at 0 and first moves in the
    // following call.
    if (current && current->next && _playing.back().turns >= 1) CrossFade(*current->next, current->fade);
    DropCovered();
    return events;
}

void StateMachine::Step(Playback& playback, float seconds, std::vector<std::string>& events) const {
    const Blend blend = BlendOf(*playback.clip);
    const double from = playback.turns;
    const bool isFresh = std::exchange(playback.isFresh, false);
    playback.age += seconds;
    playback.turns += seconds * blend.Rate();

    const bool loops = playback.clip->loops;
    const Clip& leading = blend.share < 0.5f ? *blend.low : *blend.high;
    for (double turn = loops ? std::floor(from) : 0; turn <= (loops ? playback.turns : 0); ++turn) {
        for (const Clip::Cue& cue : leading.events) {
            // The span leaves out its start, which the step before covered, except on the first
            // step, so that an event at 0 is raised. From 0.9 to 2.1, a loop's event at 0 comes
            // twice, for turns 1 and 2.
            if ((isFresh || turn + cue.at > from) && turn + cue.at <= playback.turns) events.push_back(cue.name);
        }
    }
}

void StateMachine::DropCovered() {
    bool isCovered = false;
    for (auto playback = _playing.rbegin(); playback != _playing.rend(); ++playback) {
        playback->isHidden = isCovered;
        isCovered |= playback->Opacity() == 1;
    }
    // A hidden clip with keepsEvents goes on unseen until its first turn is complete.
    std::erase_if(_playing, [](const Playback& p) { return p.isHidden && (!p.clip->keepsEvents || p.turns >= 1); });
}

StateMachine::Blend StateMachine::BlendOf(const Clip& clip) const {
    if (clip.blend.empty()) return {&clip, &clip};
    const float value = Parameter(clip.blendBy);
    // Leaving the last point out of the search keeps `high` valid for values beyond it. With
    // points at 0, 2 and 6, a value of 3 falls between 2 and 6 with a share of 0.25.
    const auto high =
        std::ranges::lower_bound(clip.blend.begin(), clip.blend.end() - 1, value, {}, &Clip::BlendPoint::value);
    const auto low = high == clip.blend.begin() ? high : high - 1;
    return {low->clip, high->clip, InverseLerp(low->value, high->value, value)};
}

void StateMachine::Mix(Rig& rig, double ambientTime) const {
    float ambience = 1;
    for (const Playback& playback : _playing) {
        if (playback.isHidden) continue;
        const Clip& clip = *playback.clip;
        const auto fraction =
            static_cast<float>(clip.loops ? glm::fract(playback.turns) : std::min(playback.turns, 1.0));
        const Blend blend = BlendOf(clip);
        rig.Add(*blend.low, fraction, 1 - blend.share);
        rig.Add(*blend.high, fraction, blend.share);
        if (!clip.blend.empty()) rig.Add(clip, fraction, 1);
        rig.Commit(playback.Opacity());
        // Fading a quarter of the way from a state with ambient clips to one without leaves them
        // at 0.75.
        ambience = Lerp(ambience, clip.hasAmbient ? 1.0f : 0.0f, playback.Opacity());
    }
    for (const Clip* clip : _set->ambient)
        rig.Add(*clip, static_cast<float>(glm::fract(ambientTime / clip->length)), ambience);
}

}  // namespace vx
