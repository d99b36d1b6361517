#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Shows the short effects of battles and of the overworld.
// TODO(battle): the effects.
class EffectManager : public Singleton<EffectManager> {
public:
    void SpawnCollectEffect(const Vec3& /*position*/) {}
};

}  // namespace vx
