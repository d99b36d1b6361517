#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

namespace vx {

/// Takes timed equipment away when its time is up, and tells the player.
class ExpiredManager : public Component {
public:
    /// Settles every piece that has run out by `now`. It does nothing unless the player is roaming freely, because
    /// taking a piece off redraws the body and changes the player's state.
    void CheckExpiredItem(DateTime now);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vx
