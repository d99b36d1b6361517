#pragma once

#include "engine/render/Ribbon.h"

namespace vx {

/// A ribbon that starts at its object and runs back along where that has lately been.
class TrailRenderer : public Ribbon {
public:
    /// Game seconds until a point is at the ribbon's end.
    float life = 0.3f;

    /// Forgets the way so far, as after a jump. Being disabled does so too.
    void Clear() { _knots.clear(); }
    void Describe(Fields& f) override;
    void Validate() const override;
    void Draw(DrawQueue& queue) override;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    /// The newest first.
    std::vector<Knot> _knots;
};

}  // namespace vx
