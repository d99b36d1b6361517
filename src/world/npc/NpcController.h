#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "map/format/NPCDataConfig.h"

namespace vx {

/// The base of everything on a map that talks or fights.
class NpcController : public Component {
    // TODO(world): the whole behaviour.
public:
    GiftType giftType = GiftType::None;

    bool GiftClaimed() const { return false; }
    int WinCount() const { return 0; }
    std::string ID_NAME() const { return {}; }
    std::string EventFirebaseNameID() const { return {}; }
};

}  // namespace vx
