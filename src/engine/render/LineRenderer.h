#pragma once

#include "engine/render/Ribbon.h"

namespace vx {

/// A ribbon through a list of points: a beam, a fishing line.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    /// Whether the points are in the world rather than in the object's space.
    bool worldSpace = false;

    void Describe(Fields& f) override;
    void Draw(DrawQueue& queue) override;
};

}  // namespace vx
