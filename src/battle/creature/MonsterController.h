#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// The body of one creature.
class MonsterController : public Component {
    // TODO(battle): following, fighting and the preview stage.
};

}  // namespace vx
