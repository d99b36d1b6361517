/*
 * Hands its sky to the renderer on enabling; disabling takes nothing back.
 */
#include "engine/render/SceneSky.h"

#include "engine/fields/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"

namespace vx {

VX_REGISTER(SceneSky);

void SceneSky::Describe(Fields& f) {
    f.Require("sky", sky);
}

void SceneSky::OnEnable() {
    Renderer::SetSky(sky);
}

}  // namespace vx
