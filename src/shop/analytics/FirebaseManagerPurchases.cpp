/*
 * Reports a completed purchase once the saved data is ready: first a general event with the price
 * charged, then the first-purchase event if it is still due, then the product's own event with the
 * state of play. The product is found by its store id through a fixed table. The dollar amount
 * from that table, not the price charged, goes into the player's money spent.
 */
#include "base/Enum.h"
#include "base/Format.h"
#include "core/save/DataRuntimeManager.h"
#include "platform/Platform.h"
#include "shop/analytics/Events.h"
#include "shop/analytics/FirebaseManager.h"
#include "shop/purchase/IAPController.h"

namespace vx {
namespace {

/// The dollar amounts are fixed: they sort players into classes alike, whatever a store charges in their country.
struct PurchaseEvent {
    ShopProductNames product;
    std::string_view name;
    float dollars;
};

using enum ShopProductNames;

// The event names are also the keys of the rebuy counts, so a renamed event would start again from
// 1.
constexpr PurchaseEvent PURCHASE_EVENTS[] = {
    {remove_ads, "IAP_NoAds", 0.99f},
    {starter_pack, "IAP_Starter", 2.99f},
    {supply_sale1, "IAP_Supply1", 29.99f},
    {supply_sale2, "IAP_Supply2", 14.99f},
    {diamond_1, "IAP_Diamond1", 0.99f},
    {diamond_2, "IAP_Diamond2", 1.99f},
    {diamond_3, "IAP_Diamond3", 4.99f},
    {diamond_4, "IAP_Diamond4", 9.99f},
    {diamond_5, "IAP_Diamond5", 19.99f},
    {diamond_6, "IAP_Diamond6", 39.99f},
    {map_2, "IAP_Map2Pack", 4.99f},
    {map_3, "IAP_Map3Pack", 9.99f},
    {ball_master_pack, "IAP_BallMaster", 4.99f},
    {apple_1, "IAP_apple1", 0.99f},
    {apple_2, "IAP_apple2", 1.99f},
    {apple_3, "IAP_apple3", 4.99f},
    {apple_4, "IAP_apple4", 9.99f},
    {apple_5, "IAP_apple5", 19.99f},
    {apple_6, "IAP_apple6", 39.99f},
    {apple7, "IAP_apple7", 0.99f},
    {apple8, "IAP_apple8", 2.99f},
    {apple9, "IAP_apple9", 4.99f},
    {apple10, "IAP_apple10", 9.99f},
    {apple11, "IAP_apple11", 19.99f},
    {apple12, "IAP_apple12", 49.99f},
    {snowy_starter, "IAP_Dice1", 0.99f},
    {winter_festival, "IAP_Dice2", 0.99f},
    {Merry_Christmas, "IAP_Dice3", 4.99f},
    {holy_night, "IAP_Dice4", 9.99f},
    {frosty, "IAP_Dice5", 19.99f},
    {christmas_legend, "IAP_Dice6", 49.99f},
};

const PurchaseEvent* FindPurchaseEvent(const std::string& storeId) {
    for (const PurchaseEvent& event : PURCHASE_EVENTS) {
        // The table holds product names, so the store id behind each is looked up until one
        // matches. A name with no id is passed over, or it would match a product whose own id is
        // empty.
        const std::string listedId = IAPController::Instance()->GetPackageName(EnumName(event.product));
        if (!listedId.empty() && listedId == storeId) return &event;
    }
    return nullptr;
}

}  // namespace

// A store may complete a purchase of an earlier run as soon as it starts, before the money spent has been loaded.
Routine FirebaseManager::IEReportPurchase(StoreProduct product, StorePurchase purchase) {
    while (!DataRuntimeManager::Instance() || !DataRuntimeManager::Instance()->InitDone()) co_await NextFrame();
    Event_IAP(product, purchase);
}

void FirebaseManager::Event_IAP(const StoreProduct& product, const StorePurchase& purchase) {
    // Sent for products outside the table too, with the price and currency the store gave.
    LogEvent("iap_sdk", {{Analytics::VALUE, ToText(purchase.price)}, {Analytics::CURRENCY, purchase.currency}});
    Event_FirstIAP();
    PushFirebaseEvents(product);
}

void FirebaseManager::Event_FirstIAP() {
    // The exchange reads the flag and clears it in one step, so a second purchase in the same run
    // returns here. The save below keeps it cleared for later runs.
    if (!std::exchange(firebaseCached.firstIAP, false)) return;
    LogEvent("first_iap");
    SaveCachedCheckpoint();
}

void FirebaseManager::PushFirebaseEvents(const StoreProduct& product) {
    const PurchaseEvent* event = FindPurchaseEvent(product.storeId);
    // A product outside the table has no event of its own and adds nothing to the money spent.
    if (!event) return Log::Info("{}", product.storeId);
    UserOfferData().moneySpent += event->dollars;
    LogEvent(event->name, {{"IDOpponent", firebaseCached.lastPoint},
                           {"Day", ToText(firebaseCached.totalDay)},
                           {"BattleStart", ToText(firebaseCached.battleStart)},
                           {"Rebuy", ToText(GetRebuyCount(event->name))},
                           {"Session", ToText(firebaseCached.sessionStart)},
                           {"PlacementIAP", PlacementIAP},
                           {"Timecount", PlayTimeCount()},
                           {"IntersCount", ToText(firebaseCached.totalInters)},
                           {"RewardCount", ToText(firebaseCached.totalRewarded)}});
    // The placement belongs to one purchase. Without this reset, a later purchase from a screen
    // that sets none would be reported under the old placement.
    PlacementIAP = DEFAULT_PLACEMENT;
}

int FirebaseManager::GetRebuyCount(std::string_view key) {
    SettingsStore& settings = Platform::Get().settings;
    const std::string setting = Format("Rebuy_{0}", key);
    // A missing setting reads as 1, so the first purchase reports 1 and stores 2, and the next
    // reports 2. Calling this is what counts, so it must run just once for each event sent.
    const int count = settings.GetInt(setting, 1);
    settings.SetInt(setting, count + 1);
    return count;
}

}  // namespace vx
