#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Marks the object that holds a conversation's panel.
class DialogPanel : public Component {};

}  // namespace vx
