#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/tween/Keyframes.h"

namespace vx {

class Material;
class Mesh;
class Texture;

/// Where particles start, and which way their speed takes them. Flat shapes lie square to the emitter's direction.
enum class EmitterShape {
    /// Within the radius, flying outwards.
    Sphere,
    /// At the radius, flying outwards.
    Shell,
    /// On a disc of the radius, flying along the direction give or take the angle.
    Cone,
    /// On a circle of the radius, flying outwards.
    Ring,
    /// Within the box, flying as from a cone.
    Box,
};

enum class ParticleFacing {
    Camera,
    /// The picture's top points the way it flies.
    Velocity,
    /// Square to the emitter's direction: by default, level.
    Flat,
    /// Stands on its lower edge along the emitter's direction, turned to the camera.
    Upright,
};

/// The recipe for one kind of particle in an effect. Lengths are in the effect's units, times in seconds and angles in
/// degrees. A Vec2 is a range that each particle draws from. docs/content/effects.md explains every field.
class Emitter : public DataAsset {
public:
    float delay = 0;
    float duration = 1;
    bool loop = false;
    bool prewarm = false;
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 box{1};
    Vec3 offset{0};
    Vec3 direction{0, 1, 0};

    Vec2 life{1};
    Vec2 speed{0};
    Vec3 drift{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    float turbulence = 0;
    bool worldSpace = false;

    Asset<Texture> texture;
    Asset<Mesh> mesh;
    Asset<Material> material;
    ParticleFacing facing = ParticleFacing::Camera;
    Vec2 size{0.2f};
    float aspect = 1;
    float stretch = 0;
    Vec2 rotation{0};
    Vec2 spin{0};
    float flutter = 0;
    std::vector<Color> colors;
    Curve sizeOverLife = 1;
    Gradient colorOverLife;
    Vec2 fade{0, 0.3f};
    float additive = 0;

    void Describe(Fields& f) override;
    void Validate() const override;

private:
    void DescribeBirth(Fields& f);
    void DescribeMotion(Fields& f);
    void DescribeLook(Fields& f);
};

}  // namespace vx
