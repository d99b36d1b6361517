#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// A smooth path that carries the VirtualCamera on its object.
class DollyTrack final : public Component {
public:
    /// Counted from what the camera follows, or else in its parent's space.
    std::vector<Vec3> points;
    /// 0 is the first point, 1 the second, and so on.
    float pathPosition = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

    /// The point at `pathPosition`.
    Vec3 Point() const;
};

}  // namespace vx
