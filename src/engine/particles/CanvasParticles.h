#pragma once

#include "engine/canvas/Graphic.h"

namespace vx {

/// Shows the ParticleSystem of its object on the canvas, in its place among the graphics, instead of in the world.
class CanvasParticles final : public Graphic {
public:
    CanvasParticles() { touchTarget = false; }

    void Validate() const override;
    void Draw(Painter& painter, const Rect& rect) const override;
};

}  // namespace vx
