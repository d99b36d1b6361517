/*
 * Lets a script add an outcome for a local service, buy a shop product, and read the store's ad
 * figures back in the driver's state.
 */
#include "core/save/SavedData.h"
#include "drive/Commands.h"
#include "engine/fields/Codec.h"
#include "platform/local/LocalServices.h"
#include "shop/purchase/IAPController.h"

namespace vx::drive {
namespace {

Json ScriptService(Driver&, Arguments& arguments) {
    const std::string service = arguments.Word();
    // The words left are rejoined with single spaces, so "ads not ready" gives the service "ads"
    // and the outcome "not ready".
    std::string outcome = arguments.Word();
    while (!arguments.IsEmpty()) outcome += " " + arguments.Word();
    FindLocalServices()->outcomes.Add(service, outcome);
    return {};
}

Json Buy(Driver& driver, Arguments& arguments) {
    const auto product = FromJson<ShopProductNames>(arguments.Word());
    Expect(IAPController::Instance() != nullptr, "the store has not started");
    IAPController::Instance()->BuyPackage(product, [] { UserData().AddDiamond(1, "Driver"); });
    driver.Step();
    return {};
}

void DescribeServices(Json& state) {
    const Ref<IAPController> store = IAPController::Instance();
    // Both fields are left out until the store has products, so a missing one does not mean false
    // or zero.
    if (!store || !store->HasProducts()) return;
    state["adsRemoved"] = store->AdsRemoved();
    state["rewardedAds"] = UserOfferData().totalRewardCount;
}

const bool registered = AddCommand("service", ScriptService) && AddCommand("buy", Buy) && AddState(DescribeServices);

}  // namespace
}  // namespace vx::drive
