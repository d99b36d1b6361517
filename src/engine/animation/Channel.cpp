/*
 * Turns one written line of a clip into channels and works out a channel's value at a given
 * moment. The name before the first dot lists targets and the rest names a property; each target
 * is paired with each number the property stands for, and each pair becomes a channel that refers
 * to its slot by index. Evaluate adds an optional wave to the keys and flips the sum on a mirrored
 * side. Length and looping are left at their defaults for the caller to set.
 */
#include "engine/animation/Channel.h"

#include <cctype>

#include "engine/fields/Fields.h"

namespace vx {
namespace {

// In the order of Lane, as ReadSlot casts the position found. A name that is not listed gives the
// position past the end, which is Lane::Field.
constexpr std::string_view LANE_NAMES[] = {"x", "y", "z", "rx", "ry", "rz", "sx", "sy", "sz", "squash"};

struct WrittenChannel {
    Json keys;
    Json wave;
    Json bounce;
    float cycles = 1;
    float phase = 0;
    float lag = 0;

    void Describe(Fields& f) {
        f.Add("keys", keys);
        f.Add("wave", wave);
        f.Add("bounce", bounce);
        f.Add("cycles", cycles);
        f.Add("phase", phase);
        f.Add("lag", lag);
    }
};

struct Target {
    std::string name;
    bool isMirrored = false;
};

/// "head,ear*" gives head, earR and a mirrored earL.
std::vector<Target> ReadTargets(std::string_view list) {
    std::vector<Target> targets;
    // For "head,ear*" the names start at 0 and 5, and 10 is past the end. An empty list still
    // gives one target with an empty name, the animator's own object.
    for (std::size_t start = 0, end = 0; start <= list.size(); start = end + 1) {
        end = std::min(list.find(',', start), list.size());
        std::string name(list.substr(start, end - start));
        const std::size_t side = name.find('*');
        if (side != std::string::npos) targets.push_back({name.replace(side, 1, "R")});
        if (side != std::string::npos) name[side] = 'L';
        targets.push_back({name, side != std::string::npos});
    }
    return targets;
}

Slot ReadSlot(const std::string& target, const std::string& property) {
    const auto lane = static_cast<Lane>(std::ranges::find(LANE_NAMES, property) - LANE_NAMES);
    if (lane != Lane::Field) return {target, lane};
    Expect(property == "active" || property.find('.') != std::string::npos, "unknown property '{}'", property);
    return {target, lane, property};
}

/// Keys with only one number of each value: a channel of a colour, or a switch as 0 and 1.
Json Numbers(const Json& keys, int colorChannel) {
    if (keys.IsBool()) return keys.AsBool() ? 1 : 0;
    if (keys.IsText()) return ToJson(FromJson<Color>(keys)).AsArray()[colorChannel];
    if (!keys.IsObject()) return keys;
    Json result = keys;
    for (auto& key : result.AsObject()) key.second = Numbers(key.second, colorChannel);
    return result;
}

/// The single numbers that a property stands for.
std::vector<std::string> SplitProperty(const std::string& property, const Json& keys) {
    if (property == "scale") return {"sx", "sy", "sz"};
    // The first key decides for them all: a text there means colours, with a channel for each of
    // the four parts.
    const Json& first = keys.IsObject() && !keys.AsObject().empty() ? keys.AsObject()[0].second : keys;
    if (first.IsText()) return {property + ".r", property + ".g", property + ".b", property + ".a"};
    return {property};
}

WrittenChannel ReadWritten(const Json& json) {
    // Key times do not start with a letter, so {"0": 0, "1": 5} is plain keys and {"wave": 8} is
    // the long form.
    const auto isSetting = [](const auto& member) { return std::isalpha(static_cast<unsigned char>(member.first[0])); };
    if (!json.IsObject() || std::ranges::none_of(json.AsObject(), isSetting)) return {json};
    return FromJson<WrittenChannel>(json, {.strict = true});
}

Channel MakeChannel(const WrittenChannel& written, const Slot& slot, int colorChannel) {
    // Without keys the channel stays at 1 for a factor and 0 otherwise, so a lone wave swings
    // around that value.
    Channel channel{.keys = slot.IsFactor() ? 1.0f : 0.0f, .cycles = written.cycles, .phase = written.phase};
    channel.bounces = !written.bounce.IsNull();
    const Json& amplitude = channel.bounces ? written.bounce : written.wave;
    if (!written.keys.IsNull()) channel.keys.Read(Numbers(written.keys, colorChannel), {}, Ease::InOutSine);
    if (!amplitude.IsNull()) channel.amplitude.Read(amplitude, {}, Ease::InOutSine);
    if (slot.field == "active") {
        // A switch holds until its next key.
        auto& keys = channel.keys.keys;
        // A 1 at 0 and a 0 at 0.5 become 1 at 0, 1 at 0.5 and 0 at 0.5. Going backwards keeps the
        // positions still to be visited from shifting.
        for (int i = static_cast<int>(keys.size()) - 1; i > 0; --i) {
            keys.insert(keys.begin() + i, {keys[i].time, keys[i - 1].value});
        }
    }
    return channel;
}

}  // namespace

float Channel::Evaluate(float fraction) const {
    fraction = loops ? glm::fract(fraction - lag) : fraction - lag;
    float value = keys.Evaluate(fraction * length);
    if (!amplitude.IsEmpty()) {
        // With one cycle, no phase and a height of 8, the wave is 8 at a quarter of the clip and
        // -8 at three quarters; a bounce peaks once, halfway.
        const float turns = fraction * cycles + phase;
        value += amplitude.Evaluate(fraction * length) *
                 (bounces ? std::abs(std::sin(turns * PI)) : std::sin(turns * 2 * PI));
    }
    return value * sign;
}

std::vector<Channel> ReadChannels(std::string_view name, const Json& json, std::vector<Slot>& slots) {
    const std::size_t dot = name.find('.');
    const WrittenChannel written = ReadWritten(json);
    const std::vector<Target> targets = ReadTargets(name.substr(0, dot));
    const std::vector<std::string> properties = SplitProperty(std::string(name.substr(dot + 1)), written.keys);
    std::vector<Channel> channels;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        for (std::size_t p = 0; p < properties.size(); ++p) {
            const Slot slot = ReadSlot(targets[t].name, properties[p]);
            Channel& channel = channels.emplace_back(MakeChannel(written, slot, static_cast<int>(p)));
            channel.slot = static_cast<int>(std::ranges::find(slots, slot) - slots.begin());
            if (channel.slot == std::ssize(slots)) slots.push_back(slot);
            // With a lag of 0.1, "ear*" moves earR on time and earL a tenth of the clip later.
            channel.lag = written.lag * static_cast<float>(t);
            const bool isSideways = slot.lane == Lane::X || slot.lane == Lane::Ry || slot.lane == Lane::Rz;
            if (targets[t].isMirrored && isSideways) channel.sign = -1;
        }
    }
    return channels;
}

}  // namespace vx
