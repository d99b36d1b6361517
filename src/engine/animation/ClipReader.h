#pragma once

#include "engine/animation/AnimationSet.h"

namespace vx {

/// Turns the written clips of a set, by name, into its clips and slots.
void ReadClips(const Json& written, AnimationSet::Resolved& set);

/// The set's clip of that name; throws when there is none.
const Clip& RequireClip(const AnimationSet::Resolved& set, std::string_view name);

}  // namespace vx
