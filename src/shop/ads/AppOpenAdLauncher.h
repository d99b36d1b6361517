#pragma once

#include "core/template/Singleton.h"

namespace vx {

/// Shows an app-open ad to a player who left the game and comes back, but never on the return from another ad.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
public:
    void OnPause(bool isPaused) override;
};

}  // namespace vx
