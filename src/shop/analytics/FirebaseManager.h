#pragma once

#include <string_view>

#include "core/template/Singleton.h"

namespace vx {

/// Sends the analytics events and holds the remote configuration.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    /// The analytics service has been set up.
    bool initDone = false;

    /// Starts the set-up and the fetch of the remote configuration, and returns at once.
    void InitRemoteConfig();

    void Event_EarnVirtualCurrency(std::string_view currency, int value, std::string_view placement);
    /// The value is negative or 0.
    void Event_SpendVirtualCurrency(std::string_view currency, int value, std::string_view placement);
    void Event_ClickChooseMinigame(std::string_view) {}  // TODO(shop): send the event.
    /// Forgets which checkpoints have been reported.
    void ClearCachedCheckpoint();

private:
    void OnCreatedSingleton() override { GetObject().Persist(); }
};

}  // namespace vx
