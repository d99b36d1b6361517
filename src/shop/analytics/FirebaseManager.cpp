#include "shop/analytics/FirebaseManager.h"

#include "engine/fields/Fields.h"
#include "platform/Platform.h"

namespace vx {

VX_REGISTER(FirebaseManager);

void FirebaseManager::InitRemoteConfig() {
    // TODO(shop): set the service up and fetch the configuration.
    initDone = true;
}

void FirebaseManager::Event_EarnVirtualCurrency(std::string_view, int, std::string_view) {
    // TODO(shop): send the event.
}

void FirebaseManager::Event_SpendVirtualCurrency(std::string_view, int, std::string_view) {
    // TODO(shop): send the event.
}

void FirebaseManager::ClearCachedCheckpoint() {
    Platform::Get().settings.DeleteKey("Firebase_checkpoint_event");
    // TODO(shop): empty the cached counters too.
}

}  // namespace vx
