/*
 * Names the sky's fields for loading and rejects values that the drawing code cannot work with.
 */
#include "engine/render/Sky.h"

#include "engine/fields/Fields.h"

namespace vx {

VX_REGISTER(Sky);

void Sky::Describe(Fields& f) {
    f.Add("zenith", zenith);
    f.Add("horizon", horizon);
    f.Add("clouds", clouds);
    f.Add("cloudColor", cloudColor);
    f.Add("fogStart", fogStart);
    f.Add("fogEnd", fogEnd);
    f.Add("sun", sun);
    f.Add("light", light);
    f.Add("shade", shade);
    f.Add("shadowDistance", shadowDistance);
    f.Add("wind", wind);
}

void Sky::Validate() const {
    // The fog's ramp divides by the distance between the two.
    Expect(fogStart < fogEnd, "the fog must start before it ends");
    Expect(shadowDistance > 0, "shadowDistance must be above 0");
    // The shadow view is turned along this vector, so zero would leave it nowhere to look.
    Expect(Normalized(sun) != Vec3(0), "the sun needs a direction");
}

}  // namespace vx
