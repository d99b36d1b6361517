#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vx {

class Texture;

enum class Shading { Toon, Unlit, Water };
enum class Blend { Opaque, Translucent, Additive };

/// How a surface looks. Its colour is the product of `color`, the texture, the vertex colour and the renderer's tint.
/// One id gives one Material, so its address is its identity, and a change shows on everything that uses it.
class Material : public DataAsset {
public:
    Shading shading = Shading::Toon;
    Blend blend = Blend::Opaque;
    Color color = WHITE;
    Asset<Texture> texture;
    /// Repeats of the texture per unit of texture coordinate.
    Vec2 tiling{1};
    /// Repeats that the texture moves by each second.
    Vec2 scroll{0};
    /// Lays the texture over the world from above instead of by the mesh's coordinates.
    bool worldMapped = false;
    /// How much darker every other map cell is.
    float checker = 0;
    /// The strength of the light along the silhouette.
    float rim = 0.18f;
    /// The colour of water's ripples and foam.
    Color foam = WHITE;
    bool doubleSided = false;
    bool fog = true;
    /// Whether it casts real shadows. Small things whose shadow would hardly show may spare the shadow pass.
    bool castsShadow = true;

    /// Plain toon shading of the vertex colours: what a sub-mesh without a material gets.
    static const Material& Default();
    void Describe(Fields& f) override;
};

}  // namespace vx
