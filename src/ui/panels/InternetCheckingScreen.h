#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Tags the screen that the connection check shows while the device is offline.
class InternetCheckingScreen : public Component {};

}  // namespace vx
