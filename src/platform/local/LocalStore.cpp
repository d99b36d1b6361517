/*
 * Runs a purchase from catalogue to record. Start reads the owned list and publishes the products;
 * Buy then goes through ProductForSale for the checks, Offer for a scripted or player's answer,
 * and Complete for the record. Completions are queued with Later rather than called on the spot.
 * The product list is shared with whoever started the store, so an owned flag set here shows there
 * too.
 */
#include "platform/local/LocalStore.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace vx {

constexpr const char* UNKNOWN_PRICE = "...";

void LocalStore::Start(std::vector<StoreProduct> catalog, Started done) {
    // Takes only the outcomes that concern a start; a waiting Succeed or Cancel is left for a
    // purchase.
    const auto outcome = _context.outcomes.Take(ServiceName::Store, {Outcome::Fail, Outcome::Never});
    if (outcome == Outcome::Never) return;
    _context.Later([=, this]() mutable {
        if (outcome == Outcome::Fail || !Log::Catch("store", [this] { ReadOwned(); })) {
            return done(StoreStatus::Fail, "the store is not available", nullptr);
        }
        for (StoreProduct& product : catalog) product.owned = std::ranges::count(_owned, Json(product.storeId)) > 0;
        // A repeated start keeps the first list, since pending answers in Offer hold references to
        // its elements.
        if (!_products) _products = std::make_shared<std::vector<StoreProduct>>(std::move(catalog));
        done(StoreStatus::Success, "started", _products);
    });
}

void LocalStore::Buy(int productNumber, Bought done) {
    // The checks run inside the queued step, so what they throw reaches the caller as a failure
    // with an empty product.
    _context.Later([=, this] {
        try {
            Offer(ProductForSale(productNumber), done);
        } catch (const std::exception& error) {
            done(StoreStatus::Fail, error.what(), {});
        }
    });
}

std::string LocalStore::LocalizedPrice(std::string_view name) const {
    if (!_products) return UNKNOWN_PRICE;
    const auto product = std::ranges::find(*_products, name, &StoreProduct::name);
    // A list price of 5 reads "$5.00".
    return product == _products->end() ? UNKNOWN_PRICE : fmt::format("${:.2f}", product->listPrice);
}

bool LocalStore::IsDebug() const {
    return _context.platform.configuration.Flag("storeDebug");
}

void LocalStore::WriteDebugLog(const std::string& line) {
    if (_context.storePresenter) _context.storePresenter->ShowDebugLine(line);
}

Path LocalStore::File() const {
    return _context.platform.dataFolder / "purchases.json";
}

// No file means no purchases yet. A damaged one is moved out of the way, so that the next purchase
// does not overwrite it, and the start still succeeds.
void LocalStore::ReadOwned() {
    if (!std::filesystem::exists(File())) return;
    const std::string text = ReadFile(File());
    try {
        _owned = Json::Parse(text).Get("owned").AsArray();
    } catch (const Error& error) {
        Log::Warning("the list of purchases is damaged ({}); kept as {}", error.what(), MoveAside(File()).string());
    }
}

StoreProduct& LocalStore::ProductForSale(int productNumber) {
    _context.RefuseIfTold(ServiceName::Store);
    // Has to precede the range check, which dereferences the list. With three products, numbers 0
    // to 2 pass.
    Expect(IsStarted(), "the store has not started");
    Expect(productNumber >= 0 && productNumber < std::ssize(*_products), "there is no product {}", productNumber);
    Expect(!_isAsking, "another purchase is under way");
    StoreProduct& product = (*_products)[productNumber];
    Expect(!product.owned, "{} is owned already", product.name);
    return product;
}

void LocalStore::Offer(StoreProduct& product, const Bought& done) {
    const auto fail = [=, this](const char* message, double seconds = 0) {
        _context.Later([=] { done(StoreStatus::Fail, message, product); }, seconds);
    };
    // Holds the product by reference, unlike the copy in fail, because Complete must set the owned
    // flag in the shared list.
    const auto answer = [=, this, &product](bool confirmed) {
        _context.Later([=, this, &product] {
            _isAsking = false;
            confirmed ? Complete(product, done) : done(StoreStatus::Fail, "cancelled", product);
        });
    };
    const auto outcome =
        _context.outcomes.Take(ServiceName::Store, {Outcome::Succeed, Outcome::Cancel, Outcome::Fail, Outcome::Never});
    if (outcome == Outcome::Fail) return fail("the payment was declined");
    if (outcome == Outcome::Never) return fail("the store did not answer", LocalContext::TIMEOUT_SECONDS);
    if (outcome) {
        answer(outcome == Outcome::Succeed);
    } else {
        Expect(_context.storePresenter != nullptr, "the store has no screen");
        _context.storePresenter->Ask(product, LocalizedPrice(product.name), _context.Guard(answer));
    }
    // Set last, so that a missing or throwing presenter does not block later purchases. The reset
    // in answer is queued and therefore still comes after this, even if the presenter answers at
    // once.
    _isAsking = true;
}

void LocalStore::Complete(StoreProduct& product, const Bought& done) {
    if (product.isOneTime) {
        // The new list is written to disk before memory changes, so a failed write leaves the
        // product unowned in both.
        Json::Array owned = _owned;
        owned.emplace_back(product.storeId);
        const Json record = Json::Members{{"owned", owned}};
        if (!Log::Catch("store", [&] { ReplaceFile(File(), record.Dump()); })) {
            return done(StoreStatus::Fail, "the purchase could not be recorded", product);
        }
        _owned = std::move(owned);
        product.owned = true;
    }
    // Caught apart, so that a throwing listener cannot keep the buyer from hearing of a completed
    // purchase.
    if (onPurchased) Log::Catch("purchase report", [&] { onPurchased(product, {product.listPrice, "USD"}); });
    done(StoreStatus::Success, "bought", product);
}

}  // namespace vx
