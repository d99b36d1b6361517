/*
 * Converts keyframes from and to JSON, where a key's time and ease share one member name.
 */
#include "engine/tween/Keyframes.h"

#include "engine/fields/Codec.h"

namespace vx {

template <class T>
void Keyframes<T>::Read(const Json& json, const ReadOptions& options, Ease ease) {
    keys.clear();
    if (!json.IsObject()) return keys.push_back({0, FromJson<T>(json, options)});
    for (const auto& member : json.AsObject()) {
        const std::string_view name = member.first;
        At(name, [&] {
            // "0.2 OutBack" splits into time 0.2 and its ease. Without a blank the whole name is
            // the time and `ease` stays.
            const std::size_t blank = name.find(' ');
            Key key{Json::Parse(name.substr(0, blank)).AsFloat(), FromJson<T>(member.second, options), ease};
            if (blank != std::string_view::npos) ReadJson(key.ease, name.substr(blank + 1), {.strict = true});
            // Evaluate walks the keys in order. Equal times are allowed and make the value jump.
            Expect(keys.empty() || key.time >= keys.back().time, "is earlier than the key before it");
            keys.push_back(key);
        });
    }
}

template <class T>
Json Keyframes<T>::Write() const {
    // A constant comes out as an object with one key at 0, which Read takes back to the same key.
    Json::Members members;
    for (const Key& key : keys) {
        members.emplace_back(fmt::format("{} {}", key.time, EnumName(key.ease)), ToJson(key.value));
    }
    return members;
}

// The two methods above are defined here, so other value types need a line of their own to link.
template class Keyframes<float>;
template class Keyframes<Vec3>;
template class Keyframes<Vec4>;
template class Keyframes<Color>;

}  // namespace vx
