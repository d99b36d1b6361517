/*
 * Builds a usable animation set from a chain of sets that extend one another. Describe reads the
 * raw parts; Resolve merges them from the root down to this set, first the clips as JSON and then
 * the start, ambient clips and transitions, which refer to the finished clips. The result is kept
 * for later calls. Validate resolves a concrete set and checks it against the needs declared
 * anywhere in its chain.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/animation/ClipReader.h"
#include "engine/fields/Fields.h"

namespace vx {
namespace {

// Counts the set itself, so a chain of eight passes and a ninth fails. This is also what ends a
// circle of sets, which would otherwise be followed for ever.
constexpr std::size_t LONGEST_LINEAGE = 8;

/// A clip of the same name is changed member by member, and null takes a member away.
void InheritClips(Json& clips, const Json& changes) {
    if (changes.IsNull()) return;
    for (const auto& [name, change] : changes.AsObject()) {
        Json& clip = clips[name];
        if (clip.IsNull()) clip = Json::Members{};
        for (const auto& [member, value] : change.AsObject()) {
            // The old value goes first, so a member is replaced whole and nested values are not
            // merged. With a=1 and b=2 inherited, a change of a=3 and b=null leaves just a=3.
            clip.Take(member);
            if (!value.IsNull()) clip[member] = value;
        }
    }
}

void ExpectEvents(const AnimationSet::Resolved& set, const std::string& trigger,
                  const std::vector<std::string>& events) {
    // Only the first transition with the trigger is examined; a derived set's transitions stand
    // before inherited ones, so its own version is the one tested.
    const auto transition = std::ranges::find(set.transitions, trigger, &AnimationSet::Transition::trigger);
    Expect(transition != set.transitions.end(), "no transition has this trigger");
    const Clip& clip = RequireClip(set, transition->to);
    auto cue = clip.events.begin();
    for (const std::string& event : events) {
        // Each search starts from the cue found last, which enforces the order: for cues A, B, C
        // the list A, C passes, while C, A fails.
        cue = std::ranges::find(cue, clip.events.end(), event, &Clip::Cue::name);
        Expect(cue != clip.events.end(), "'{}' lacks the event '{}', or raises it too early", clip.name, event);
    }
}

}  // namespace

VX_REGISTER(AnimationSet);

void AnimationSet::Transition::Describe(Fields& f) {
    f.Add("from", from);
    f.Require("to", to);
    f.Add("trigger", trigger);
    f.Add("when", when);
    f.Add("unless", unless);
    f.Add("fade", fade);
}

void AnimationSet::Needs::Describe(Fields& f) {
    f.Add("states", states);
    f.Add("triggers", triggers);
}

void AnimationSet::Describe(Fields& f) {
    f.Add("extends", _extends);
    f.Add("abstract", _isAbstract);
    f.Add("needs", _needs);
    f.Add("start", _start);
    f.Add("ambient", _ambient);
    f.Add("clips", _clips);
    f.Add("transitions", _transitions);
}

const Clip* AnimationSet::Resolved::Find(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<const AnimationSet*> AnimationSet::Lineage() const {
    std::vector<const AnimationSet*> lineage;
    for (const AnimationSet* set = this; set; set = set->_extends.Get()) {
        Expect(lineage.size() < LONGEST_LINEAGE, "extends itself");
        // Inserting at the front puts the root first and this set last, the order in which Resolve
        // lets later parts override earlier ones.
        lineage.insert(lineage.begin(), set);
    }
    return lineage;
}

const AnimationSet::Resolved& AnimationSet::Resolve() const {
    if (_resolved) return *_resolved;
    auto set = std::make_unique<Resolved>();
    const std::vector<const AnimationSet*> lineage = Lineage();
    Json clips = Json::Members{};
    for (const AnimationSet* part : lineage) InheritClips(clips, part->_clips);
    // Must come before the loop below, which stores pointers to these clips.
    ReadClips(clips, *set);
    for (const AnimationSet* part : lineage) {
        // The most derived set that names a start wins, whereas ambient clips add up along the
        // chain.
        if (!part->_start.empty()) set->start = &RequireClip(*set, part->_start);
        for (const std::string& name : part->_ambient) set->ambient.push_back(&RequireClip(*set, name));
        // Each part goes in front of its ancestors' transitions but keeps its own order: a root
        // with a, b and a child with c give c, a, b.
        set->transitions.insert(set->transitions.begin(), part->_transitions.begin(), part->_transitions.end());
    }
    // Stored only when complete, so a resolve that throws leaves no half-built result behind for
    // the next call.
    _resolved = std::move(set);
    return *_resolved;
}

void AnimationSet::Validate() const {
    // An abstract set may name clips that only its heirs supply. Its needs are still checked,
    // through the chain of each concrete heir that is validated.
    if (_isAbstract) return;
    const Resolved& set = Resolve();
    for (const Transition& transition : set.transitions) {
        for (const std::string& name : transition.from) RequireClip(set, name);
        RequireClip(set, transition.to);
        // The joined text is empty only when all three conditions are.
        Expect(!(transition.trigger + transition.when + transition.unless).empty(),
               "the transition to '{}' has no condition", transition.to);
    }
    for (const AnimationSet* part : Lineage()) {
        for (const std::string& state : part->_needs.states) RequireClip(set, state);
        for (const auto& need : part->_needs.triggers)
            At(need.first, [&] { ExpectEvents(set, need.first, need.second); });
    }
}

}  // namespace vx
