#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace vx {

class Json;
struct ReadOptions;
template <class T>
struct Codec;

/// A value that changes with time. In content it is one constant, or an object from times to values, where a time may
/// be followed by the ease that leads up to it: {"0": 0, "0.2 OutBack": 1, "1": 0}.
template <class T>
class Keyframes {
public:
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };

    /// In order of time.
    std::vector<Key> keys;

    Keyframes() = default;
    Keyframes(const T& constant) : keys{{0, constant}} {}
    Keyframes(std::initializer_list<Key> keys) : keys(keys) {}

    /// The first and the last value hold beyond their keys. Without keys it is zero, or white.
    T Evaluate(float time) const {
        if (keys.empty()) return T{};
        if (time <= keys.front().time) return keys.front().value;
        for (auto to = keys.begin() + 1; to != keys.end(); ++to) {
            if (time >= to->time) continue;
            const Key& from = *(to - 1);
            return from.value + (to->value - from.value) * Eased(to->ease, InverseLerp(from.time, to->time, time));
        }
        return keys.back().value;
    }

    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Fills it from content; `ease` is for the keys that name none.
    void Read(const Json& json, const ReadOptions& options, Ease ease = Ease::Linear);
    Json Write() const;
};

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

template <class T>
struct Codec<Keyframes<T>> {
    static void Read(Keyframes<T>& value, const Json& json, const ReadOptions& options) { value.Read(json, options); }
    static auto Write(const Keyframes<T>& value) { return value.Write(); }
};

}  // namespace vx
