#pragma once

#include <set>

#include "engine/animation/AnimationSet.h"

namespace vx {

class Rig;

/// Which clips of a set are playing and how far they are. It needs no scene.
class StateMachine {
public:
    /// The set must outlive it.
    StateMachine(const AnimationSet::Resolved& set, const Clip* start);

    void CrossFade(const Clip& clip, float seconds);
    /// A bool is 0 or 1.
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }

    /// Gives the events that it passed, in order.
    std::vector<std::string> Advance(float seconds);
    void Mix(Rig& rig, double ambientTime) const;
    /// Null before any state is entered.
    const Clip* Current() const { return _playing.empty() ? nullptr : _playing.back().clip; }
    /// The seconds that one turn of the current state takes.
    float CurrentLength() const { return Current() ? 1 / BlendOf(*Current()).Rate() : 0; }

private:
    struct Playback {
        const Clip* clip = nullptr;
        float fade = 0;
        float age = 0;
        /// In lengths of the clip.
        double turns = 0;
        bool isFresh = true;
        /// Covered by later states, and kept only for its events.
        bool isHidden = false;

        float Opacity() const { return age >= fade ? 1 : Eased(Ease::InOutSine, age / fade); }
    };

    struct Blend {
        const Clip* low = nullptr;
        const Clip* high = nullptr;
        float share = 0;

        float Rate() const { return Lerp(1 / low->length, 1 / high->length, share); }
    };

    Blend BlendOf(const Clip& clip) const;
    bool IsDue(const AnimationSet::Transition& transition) const;
    void Step(Playback& playback, float seconds, std::vector<std::string>& events) const;
    void DropCovered();

    const AnimationSet::Resolved* _set;
    /// The current state is the last; it fades in over those before it.
    std::vector<Playback> _playing;
    std::map<std::string, float, std::less<>> _parameters;
    std::set<std::string, std::less<>> _triggers;
};

}  // namespace vx
