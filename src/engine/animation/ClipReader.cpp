/*
 * Fills a resolved set with clips read from their written form, where members with a dot in their
 * name are channels and the others are settings. All names are entered first and the clips are
 * read after that, so they can refer to each other in whatever order they are written. Channels
 * and events are gathered from a clip and those it borrows, while the other settings come from the
 * clip itself.
 */
#include "engine/animation/ClipReader.h"

#include "engine/fields/Fields.h"

namespace vx {
namespace {

// Depth counts from 0 at the clip itself, so 7 still passes; this limit is what ends a circle of
// borrowing.
constexpr int DEEPEST_BORROWING = 8;

/// The members of a clip that are not channels.
struct ClipSettings {
    float length = 1;
    bool loop = false;
    std::vector<std::string> with;
    Json events = Json::Members{};
    bool keepsEvents = false;
    bool restarts = true;
    bool ambient = true;
    std::string next;
    float fade = Clip().fade;
    std::string blendBy;
    Json blend = Json::Members{};

    void Describe(Fields& f) {
        f.Add("length", length);
        f.Add("loop", loop);
        f.Add("with", with);
        f.Add("events", events);
        f.Add("keepsEvents", keepsEvents);
        f.Add("restarts", restarts);
        f.Add("ambient", ambient);
        f.Add("next", next);
        f.Add("fade", fade);
        f.Add("blendBy", blendBy);
        f.Add("blend", blend);
    }
};

bool IsChannel(const std::pair<std::string, Json>& member) {
    return member.first.find('.') != std::string::npos;
}

// Takes a copy because the channels are removed from it, which leaves only settings for the strict
// read. Event times are divided by the length, so it must be above 0.
ClipSettings ReadSettings(Json clip) {
    std::erase_if(clip.AsObject(), IsChannel);
    auto settings = FromJson<ClipSettings>(clip, {.strict = true});
    Expect(settings.length > 0, "'length' must be above 0");
    return settings;
}

/// Adds the channels and events of the written clip `name`, and of those it borrows, to `clip`.
void AddMotion(Clip& clip, const Json& written, const std::string& name, std::vector<Slot>& slots, int depth) {
    Expect(written.Find(name) != nullptr, "no clip '{}'", name);
    Expect(depth < DEEPEST_BORROWING, "'{}' borrows from itself", name);
    const ClipSettings settings = ReadSettings(written.Get(name));
    for (const auto& member : written.Get(name).AsObject()) {
        if (!IsChannel(member)) continue;
        for (Channel& channel : At(member.first, [&] { return ReadChannels(member.first, member.second, slots); })) {
            Expect(channel.keys.EndTime() <= settings.length, "{}: has a key beyond the clip's length", member.first);
            // The lending clip's length stays with the channel, while looping follows the
            // borrower.
            channel.length = settings.length;
            channel.loops = clip.loops;
            clip.channels.push_back(std::move(channel));
        }
    }
    for (const auto& [time, event] : settings.events.AsObject()) {
        // An event at 0.5 in a clip of 2 seconds gives 0.25, so a clip of 1 second that borrows it
        // raises it after 0.25 seconds.
        const float at = Json::Parse(time).AsFloat() / settings.length;
        Expect(at >= 0 && at <= 1, "the event '{}' lies outside the clip", event.AsText());
        clip.events.push_back({at, event.AsText()});
    }
    for (const std::string& other : settings.with) AddMotion(clip, written, other, slots, depth + 1);
}

void ReadClip(Clip& clip, const Json& written, AnimationSet::Resolved& set) {
    const ClipSettings settings = ReadSettings(written.Get(clip.name));
    clip.length = settings.length;
    // A blend loops even without 'loop', so it cannot have 'next' either.
    clip.loops = settings.loop || !settings.blendBy.empty();
    clip.keepsEvents = settings.keepsEvents;
    clip.restarts = settings.restarts && !clip.loops;
    clip.hasAmbient = settings.ambient;
    clip.fade = settings.fade;
    clip.blendBy = settings.blendBy;
    Expect(!clip.loops || (settings.next.empty() && !clip.keepsEvents),
           "a loop has no end for 'next' or 'keepsEvents'");
    if (!settings.next.empty()) clip.next = &RequireClip(set, settings.next);
    for (const auto& [value, name] : settings.blend.AsObject()) {
        clip.blend.push_back({Json::Parse(value).AsFloat(), &RequireClip(set, name.AsText())});
    }
    Expect(clip.blend.empty() == clip.blendBy.empty(), "'blend' and 'blendBy' go together");
    AddMotion(clip, written, clip.name, set.slots, 0);
    // StateMachine::BlendOf does a binary search on the points, so they must ascend. Events at the
    // same moment keep the order they were added in, a clip's own before borrowed ones.
    std::ranges::sort(clip.blend, {}, &Clip::BlendPoint::value);
    std::ranges::stable_sort(clip.events, {}, &Clip::Cue::at);
}

}  // namespace

void ReadClips(const Json& written, AnimationSet::Resolved& set) {
    for (const auto& member : written.AsObject()) set.clips[member.first].name = member.first;
    // The pointers kept in next and blend stay good because a std::map does not move its entries.
    for (auto& entry : set.clips) At(entry.first, [&] { ReadClip(entry.second, written, set); });
}

const Clip& RequireClip(const AnimationSet::Resolved& set, std::string_view name) {
    const Clip* clip = set.Find(name);
    Expect(clip != nullptr, "no clip '{}'", name);
    return *clip;
}

}  // namespace vx
