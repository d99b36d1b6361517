/*
 * Turns the particles of a swarm into sprites or mesh draws without changing the simulation. Draw
 * first skips a swarm out of view, then either has MakeQuads fill a draw list or queues one mesh
 * per particle. Both ways take position, size and color from LookOf, so changes over life look the
 * same in each.
 */
#include "engine/particles/Swarm.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace vx {
namespace {

/// A particle's right and up directions, each as long as its size is 1.
struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes Turned(const Quat& plane, float degrees) {
    // Multiplying on the right turns within the plane, about its own forward axis, so the quad
    // keeps its facing.
    const Quat turned = degrees == 0 ? plane : plane * AngleAxis(degrees, FORWARD);
    return {turned * RIGHT, turned * UP};
}

/// Points up along `direction` as nearly as it can while facing the viewer.
Axes Along(const Vec3& direction, const Quat& viewer) {
    const Vec3 sight = viewer * FORWARD;
    const Vec3 right = Normalized(glm::cross(direction, sight));
    // The cross product vanishes when the direction is zero or runs along the line of sight. No
    // upright can be told then, so the quad simply faces the viewer.
    return right == Vec3(0) ? Turned(viewer, 0) : Axes{right, glm::cross(sight, right)};
}

Axes AxesOf(const Emitter& emitter, const Particle& particle, const Quat& viewer) {
    const Quat& frame = particle.frame.rotation;
    switch (emitter.facing) {
        // Motion is relative to the frame, so it is turned into the world before being compared
        // with the viewer.
        case ParticleFacing::Velocity: return Along(frame * particle.motion, viewer);
        case ParticleFacing::Flat: return Turned(frame * LookRotation(-emitter.direction), particle.rotation);
        case ParticleFacing::Upright: {
            const Vec3 up = frame * Normalized(emitter.direction);
            // Takes only the right side from Along and keeps the true axis as up, so that the quad
            // does not lean back when seen from above.
            return {Along(up, viewer).right, up};
        }
        case ParticleFacing::Camera: break;
    }
    return Turned(viewer, particle.rotation);
}

Quat MeshRotation(const Emitter& emitter, const Particle& particle) {
    const Quat& frame = particle.frame.rotation;
    if (emitter.facing == ParticleFacing::Velocity) return frame * LookRotation(particle.motion);
    // An axis that differs by particle but stays the same for its life. Its x and z alone have
    // length 1, so it is never zero.
    const Vec3 tumble(std::cos(particle.phase), std::sin(3 * particle.phase), std::sin(particle.phase));
    // Flat and Upright meshes spin about the emitter's direction instead of tumbling.
    const Vec3 axis = emitter.facing == ParticleFacing::Camera ? tumble : emitter.direction;
    return frame * AngleAxis(particle.rotation, Normalized(axis));
}

}  // namespace

Swarm::Look Swarm::LookOf(const Particle& particle, const Color& tint) const {
    const Emitter& emitter = *_emitter;
    const float t = Clamp01(particle.age / particle.life);
    Look look{particle.frame.ToWorld(particle.position), particle.size * particle.frame.scale, particle.color * tint};
    look.size *= emitter.sizeOverLife.Evaluate(t);
    look.color = look.color * emitter.colorOverLife.Evaluate(t);
    // Fades are parts of the life: with {0, 0.3}, at t = 0.85 the alpha is halved. A fade of 0
    // never passes its test, so nothing is divided by 0.
    if (t < emitter.fade.x) look.color.a *= t / emitter.fade.x;
    if (1 - t < emitter.fade.y) look.color.a *= (1 - t) / emitter.fade.y;
    return look;
}

void Swarm::MakeQuads(const Quat& viewer, const Color& tint, const QuadSink& sink) const {
    const Emitter& emitter = *_emitter;
    // Mesh emitters have no quads; Draw queues them itself.
    if (emitter.mesh) return;
    const Paint paint{.texture = emitter.texture.Get(), .additive = emitter.additive};
    for (const Particle& particle : _particles) {
        auto [center, size, color] = LookOf(particle, tint);
        auto [right, up] = AxesOf(emitter, particle, viewer);
        // Half, because the corners lie on both sides of the center.
        right *= size / 2;
        // Faster particles grow longer: size 0.2, aspect 1, stretch 0.5 and a speed of 4 give a
        // half height of 0.1 * (1 + 2) = 0.3.
        up *= size / 2 * (emitter.aspect + emitter.stretch * glm::length(particle.motion));
        // The width swings through zero to negative, which mirrors the picture as if it turned
        // over. `flutter` counts full turns per second, and the phase keeps particles apart.
        if (emitter.flutter != 0) right *= std::cos(particle.phase + 2 * PI * emitter.flutter * particle.age);
        // Moves the quad up by half its height, which puts its lower edge at the particle's
        // position.
        if (emitter.facing == ParticleFacing::Upright) center += up;
        sink(paint, {{{center - right - up, {0, 1}, color},
                      {center - right + up, {0, 0}, color},
                      {center + right + up, {1, 0}, color},
                      {center + right - up, {1, 1}, color}}});
    }
}

// Bounds the particles' centers, then adds a margin from the largest birth size: 0.2 at an aspect
// of 1 gives 0.4.
Bounds Swarm::Reach() const {
    Bounds bounds;
    float largest = 0;
    for (const Particle& particle : _particles) {
        bounds.Include(particle.frame.ToWorld(particle.position));
        largest = std::max(largest, particle.size * particle.frame.scale);
    }
    // Twice over, for growth and stretching.
    return bounds.Grown(2 * largest * std::max(_emitter->aspect, 1.0f));
}

void Swarm::Draw(DrawQueue& queue, const Vec3& center, const Color& tint, bool onTop) const {
    if (!queue.view.Sees(Reach())) return;
    const Emitter& emitter = *_emitter;
    if (!emitter.mesh) {
        // The whole swarm shares one list, placed by the effect's center and not by each particle.
        DrawList& list = queue.InWorld(center, 0, onTop);
        MakeQuads(queue.view.rotation, tint, [&](const Paint& paint, const auto& quad) { list.AddQuad(paint, quad); });
        return;
    }
    for (const Particle& particle : _particles) {
        const Look look = LookOf(particle, tint);
        // The aspect scales the mesh along its own y axis, before it is rotated.
        const Mat4 matrix = Trs(look.position, MeshRotation(emitter, particle), Vec3(1, emitter.aspect, 1) * look.size);
        queue.Add({.mesh = emitter.mesh.Get(),
                   .materials = {&emitter.material, 1},
                   .matrix = matrix,
                   .bounds = emitter.mesh->GetBounds().Transformed(matrix),
                   .tint = look.color});
    }
}

}  // namespace vx
