#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Holds the outdoor map, one indoor floor and one arena, and shows one of them.
class WorldMapController : public Component {
public:
    /// Shows or hides the NPCs of the outdoor and the indoor map.
    void SetNpcsActive(bool active);
};

}  // namespace vx
