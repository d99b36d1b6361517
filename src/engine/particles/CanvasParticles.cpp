/*
 * Draws the particles of the ParticleSystem on the same object as part of a canvas. Each swarm
 * makes its quads and hands them to a sink, which passes them on to the painter.
 */
#include "engine/particles/CanvasParticles.h"

#include "engine/canvas/Painter.h"
#include "engine/fields/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Swarm.h"

namespace vx {

VX_REGISTER(CanvasParticles);

void CanvasParticles::Validate() const {
    GetObject().Require<ParticleSystem>();
}

void CanvasParticles::Draw(Painter& painter, const Rect&) const {
    const Object& object = GetObject();
    const ParticleSystem& system = object.Require<ParticleSystem>();
    const Swarm::QuadSink paintQuad = [&](const Paint& paint, std::array<DrawVertex, 4> corners) {
        // The painter is given corners in this object's space; the array is a copy, so changing it
        // is harmless to the swarm.
        for (DrawVertex& corner : corners) corner.position = object.ToLocal(corner.position);
        painter.AddQuad(paint, corners);
    };
    for (const Swarm& swarm : system.Swarms()) swarm.MakeQuads(object.Rotation(), system.tint * GetColor(), paintQuad);
}

}  // namespace vx
