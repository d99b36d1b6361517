/*
 * Runs the store's start and its purchases, one purchase at a time. Init hands the catalog's
 * products to the store, and InitializeResult keeps the returned list, which the ownership and
 * product queries then search by name. BuyPackage covers the screen and stores the caller's
 * callback; ProductBoughtCallback uncovers it, runs that callback on success and saves. _isBuying
 * ties the two halves of a purchase together.
 */
#include "shop/purchase/IAPController.h"

#include "core/save/DataRuntimeManager.h"
#include "core/services/WaitAdsScreen.h"
#include "engine/fields/Fields.h"
#include "shop/OnMainThread.h"
#include "shop/purchase/StoreCatalog.h"

namespace vx {

VX_REGISTER(IAPController);

void IAPController::Describe(Fields& f) {
    f.Require("waitScreen", waitScreen);
    f.Require("PurchaseFailedPopup", PurchaseFailedPopup);
    f.Require("catalog", catalog);
}

void IAPController::Init() {
    Store& store = Services::Get().GetStore();
    if (store.IsStarted() || _initializationInProgress) return;
    _initializationInProgress = true;
    store.Start(catalog->Products(), OnMainThread(Guard(std::bind_front(&IAPController::InitializeResult, this))));
}

// Clearing the flag lets a later Init try again if the store has not started. The products are
// kept whatever the status; HasProducts guards the queries against a missing or empty list.
void IAPController::InitializeResult(StoreStatus status, const std::string& message, Store::Products products) {
    _shopProducts = std::move(products);
    _initializationInProgress = false;
    Store& store = Services::Get().GetStore();
    if (!store.IsDebug()) return;
    const std::string line = fmt::format("Init status: {} message {}", EnumName(status), message);
    Log::Info("{}", line);
    store.WriteDebugLog(line);
}

// The pointer refers into _shopProducts, so it must not be kept across another InitializeResult.
const StoreProduct* IAPController::GetStoreProduct(std::string_view packageid) const {
    if (!HasProducts()) return nullptr;
    const auto found = std::ranges::find(*_shopProducts, packageid, &StoreProduct::name);
    return found == _shopProducts->end() ? nullptr : &*found;
}

std::string IAPController::GetPackageName(std::string_view packageid) const {
    const StoreProduct* product = GetStoreProduct(packageid);
    return product ? product->storeId : "";
}

std::string IAPController::GetLocalizedPrice(std::string_view packageName) const {
    return Services::Get().GetStore().LocalizedPrice(packageName);
}

std::string IAPController::GetLocalizedPrice(ShopProductNames product) const {
    return GetLocalizedPrice(EnumName(product));
}

bool IAPController::Owns(ShopProductNames product) const {
    const StoreProduct* listed = GetStoreProduct(EnumName(product));
    return listed && listed->owned;
}

bool IAPController::LunarPurchased() const {
    using enum ShopProductNames;
    return Owns(lunar_origin) || Owns(lunar_sale1) || Owns(lunar_sale2) || Owns(lunar_sale3);
}

void IAPController::BuyPackage(int packageID, Action completed) {
    if (std::exchange(_isBuying, true)) return;
    waitScreen->ShowScreen(false);
    _completedCallback = std::move(completed);
    Services::Get().GetStore().Buy(packageID,
                                   OnMainThread(Guard(std::bind_front(&IAPController::ProductBoughtCallback, this))));
}

void IAPController::ProductBoughtCallback(StoreStatus status, const std::string& message, const StoreProduct&) {
    // Only the first answer to a purchase passes; a repeated one finds the flag clear and returns
    // before anything is granted twice.
    if (!std::exchange(_isBuying, false)) return;
    // The callback is moved out before it runs, so `completed` may itself call BuyPackage without
    // its new callback being lost.
    const Action completed = std::exchange(_completedCallback, {});
    waitScreen->HideScreen();
    if (status != StoreStatus::Success) {
        Log::Info("nothing was bought: {}", message);
        return PurchaseFailedPopup->SetActive(true);
    }
    Log::Catch("granting a purchase", [&] { Call(completed); });
    // What was paid for must not wait for the next battle to be saved.
    if (const auto saves = DataRuntimeManager::Instance()) saves->SaveDataRuntime();
    Platform::Get().settings.Save();
}

}  // namespace vx
