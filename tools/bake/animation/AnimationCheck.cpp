#include "bake/Rule.h"
#include "base/Error.h"
#include "engine/animation/AnimationSet.h"
#include "engine/model/Model.h"

namespace vx::bake {
namespace {

/// A set's states and events are checked with the set; here, that each model has the set it names.
void CheckModelAnimation(const std::string& id) {
    const std::string set = Assets::Load<Model>(id)->animation;
    if (!set.empty()) At("animation", [&] { Assets::Load<AnimationSet>(set); });
}

const bool registered = AddCheck({".model", CheckModelAnimation});

}  // namespace
}  // namespace vx::bake
