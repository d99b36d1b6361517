#pragma once

#include "bake/models/Solid.h"

namespace vx::bake {

/// A finished shape of a model: a coloured solid, or paint on one.
struct Part {
    bool IsPaint() const { return base != nullptr; }

    Solid solid;
    Bounds bounds;
    Style style;
    /// What "on" can call it: its own name and those of the groups around it.
    std::vector<std::string> names;
    bool isMirrored = false;
    /// For paint: the solid that it lies on, and how many coats lie between.
    const Part* base = nullptr;
    int coat = 0;
};

}  // namespace vx::bake
