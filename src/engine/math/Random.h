#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/Math.h"

namespace vx {

/// A seeded stream of random numbers that is the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The source that the game's rules draw from. Mere decoration keeps a stream of its own, so that drawing or not
    /// drawing a frame changes no outcome.
    static Random& Shared();

    /// From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to 1.
    float Value();
    Vec2 InsideCircle();
    Vec3 InsideSphere();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace vx
