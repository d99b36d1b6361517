#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Tags an object as an icon of the world map.
class IconOnMap : public Component {};

}  // namespace vx
