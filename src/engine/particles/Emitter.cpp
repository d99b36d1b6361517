/*
 * Registers the Emitter asset, lists its fields under the names they have in data, and rejects
 * settings that cannot work together. Describe passes one Fields object through three helpers, for
 * birth, motion and look.
 */
#include "engine/particles/Emitter.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace vx {

VX_REGISTER(Emitter);

void Emitter::Describe(Fields& f) {
    DescribeBirth(f);
    DescribeMotion(f);
    DescribeLook(f);
}

void Emitter::DescribeBirth(Fields& f) {
    f.Add("delay", delay);
    f.Add("duration", duration);
    f.Add("loop", loop);
    f.Add("prewarm", prewarm);
    f.Add("burst", burst);
    f.Add("rate", rate);
    f.Add("ratePerUnit", ratePerUnit);
    f.Add("shape", shape);
    f.Add("radius", radius);
    f.Add("angle", angle);
    f.Add("box", box);
    f.Add("offset", offset);
    f.Add("direction", direction);
}

void Emitter::DescribeMotion(Fields& f) {
    f.Add("life", life);
    f.Add("speed", speed);
    f.Add("drift", drift);
    f.Add("gravity", gravity);
    f.Add("drag", drag);
    f.Add("orbit", orbit);
    f.Add("turbulence", turbulence);
    f.Add("worldSpace", worldSpace);
}

void Emitter::DescribeLook(Fields& f) {
    f.Add("texture", texture);
    f.Add("mesh", mesh);
    f.Add("material", material);
    f.Add("facing", facing);
    f.Add("size", size);
    f.Add("aspect", aspect);
    f.Add("stretch", stretch);
    f.Add("rotation", rotation);
    f.Add("spin", spin);
    f.Add("flutter", flutter);
    f.Add("colors", colors);
    f.Add("sizeOverLife", sizeOverLife);
    f.Add("colorOverLife", colorOverLife);
    f.Add("fade", fade);
    f.Add("additive", additive);
}

void Emitter::Validate() const {
    // The ends of life may come in either order, so the smaller is tested: {2, 0.5} passes and {1,
    // 0} fails. Swarm divides by both duration and life.
    Expect(duration > 0 && std::min(life.x, life.y) > 0, "duration and life must be above 0");
    Expect(burst > 0 || rate > 0 || ratePerUnit > 0, "it emits nothing: set burst, rate or ratePerUnit");
    // Prewarming runs the longest life in advance, and by then an emitter that runs once could
    // already have finished.
    Expect(loop || !prewarm, "only a looping emitter can be prewarmed");
    // Meshes are drawn with the material alone, so a texture set here would go unused.
    Expect(!mesh || !texture, "a mesh particle takes its texture from its material");
}

}  // namespace vx
