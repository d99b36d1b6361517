#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace vx {

/// The backdrop, light, haze and wind of a place.
class Sky : public DataAsset {
public:
    Color zenith{0.33f, 0.64f, 0.98f};
    /// Also the colour below the horizon and of the fog, so that the ground fades into the sky.
    Color horizon{0.76f, 0.91f, 1};
    /// How much of the sky is cloud, from 0 to 1.
    float clouds = 0.4f;
    Color cloudColor = WHITE;
    /// Distances from the camera at which the fog begins and at which it hides everything.
    float fogStart = 18;
    float fogEnd = 48;
    /// Points towards the sun.
    Vec3 sun{-0.5f, 0.85f, -0.45f};
    Color light{1.02f, 1, 0.96f};
    Color shade{0.68f, 0.70f, 0.88f};
    /// How far from the camera real shadows reach. The nearer, the sharper they are.
    float shadowDistance = 30;
    float wind = 1;

    void Describe(Fields& f) override;
    void Validate() const override;
};

}  // namespace vx
