/*
 * Hands a material's settings to Fields by name, and provides the shared plain material.
 */
#include "engine/render/Material.h"

#include "engine/fields/Fields.h"
#include "engine/render/Texture.h"

namespace vx {

VX_REGISTER(Material);

const Material& Material::Default() {
    // Built on first use and then kept, so each call gives the same address and thus the same
    // identity.
    static const Material plain;
    return plain;
}

void Material::Describe(Fields& f) {
    f.Add("shading", shading);
    f.Add("blend", blend);
    f.Add("color", color);
    f.Add("texture", texture);
    f.Add("tiling", tiling);
    f.Add("scroll", scroll);
    f.Add("worldMapped", worldMapped);
    f.Add("checker", checker);
    f.Add("rim", rim);
    f.Add("foam", foam);
    f.Add("doubleSided", doubleSided);
    f.Add("fog", fog);
    f.Add("castsShadow", castsShadow);
}

}  // namespace vx
