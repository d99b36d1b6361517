#pragma once

#include <map>

#include "base/Json.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"

namespace vx {

/// The clips of an animator and the ways between them. docs/content/animation.md shows how one is written.
class AnimationSet : public DataAsset {
public:
    struct Transition {
        /// Empty for every state.
        std::vector<std::string> from;
        std::string to;
        /// Its conditions: a trigger, a bool that is on, a bool that is off.
        std::string trigger;
        std::string when;
        std::string unless;
        float fade = 0.1f;

        void Describe(Fields& f);
    };

    /// What a set must offer, and every set that extends it.
    struct Needs {
        std::vector<std::string> states;
        /// Each trigger must lead to a state that raises these events in this order.
        std::map<std::string, std::vector<std::string>> triggers;

        void Describe(Fields& f);
    };

    /// The set with everything it inherits worked in.
    struct Resolved {
        std::vector<Slot> slots;
        std::map<std::string, Clip, std::less<>> clips;
        std::vector<Transition> transitions;
        const Clip* start = nullptr;
        /// These play all the time, on top of the state.
        std::vector<const Clip*> ambient;

        const Clip* Find(std::string_view name) const;
    };

    void Describe(Fields& f) override;
    void Validate() const override;
    /// Throws when the set is faulty.
    const Resolved& Resolve() const;

private:
    /// From the first ancestor to this one.
    std::vector<const AnimationSet*> Lineage() const;

    Asset<AnimationSet> _extends;
    /// An abstract set is only extended, so it need not meet its own needs.
    bool _isAbstract = false;
    Needs _needs;
    std::string _start;
    std::vector<std::string> _ambient;
    Json _clips;
    std::vector<Transition> _transitions;
    mutable std::unique_ptr<Resolved> _resolved;
};

}  // namespace vx
