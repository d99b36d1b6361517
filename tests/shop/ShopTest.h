#pragma once

#include "core/GameTest.h"
#include "platform/local/Outcomes.h"
#include "shop/ads/AdsController.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/purchase/IAPController.h"

namespace vx {

/// The game's own purchase, ad and analytics objects on the local services, with nothing started yet.
class ShopTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    ShopTest() { CreateServices(); }

    static IAPController& Purchases() { return *IAPController::Instance(); }
    static AdsController& Ads() { return *AdsController::Instance(); }
    static FirebaseManager& Tracker() { return *FirebaseManager::Instance(); }
    static void Script(ServiceName service, Outcome outcome, int times = 1);
    static bool IsWaiting();

    /// Ends the game without saving and creates the objects again.
    void Relaunch();
    /// Starts analytics, the store and the ads, as the splash does.
    void StartServices();
    void Buy(ShopProductNames product, Outcome outcome = Outcome::Succeed);
    /// Steps until what the services were asked for has been answered.
    void Settle() { Step(10); }
    /// The events written since the last call whose names hold `part`, as `service name key="text" key=number`.
    /// The service is left out for analytics.
    Lines TakeEvents(std::string_view part = "");

    /// Counts its calls in `calls`.
    const Action countCall = [this] { ++calls; };
    int calls = 0;

private:
    void CreateServices();

    int _eventsTaken = 0;
};

}  // namespace vx
