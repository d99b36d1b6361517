#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct StoreProduct {
    /// What the game calls it.
    std::string name;
    /// What the store calls it.
    std::string storeId;
    /// In US dollars.
    double listPrice = 0;
    /// Once bought it is owned for good. Any other product can be bought again.
    bool isOneTime = false;
    bool owned = false;
};

/// What was paid for a product.
struct StorePurchase {
    double price = 0;
    /// An ISO code.
    std::string currency;
};

enum class StoreStatus { Success, Fail };

/// Sells products for real money. The two completions may come on any thread.
class Store {
public:
    /// The store keeps the owned flags of this list up to date.
    using Products = std::shared_ptr<const std::vector<StoreProduct>>;
    using Started = std::function<void(StoreStatus, const std::string& message, Products)>;
    using Bought = std::function<void(StoreStatus, const std::string& message, const StoreProduct&)>;

    virtual ~Store() = default;

    virtual bool IsStarted() const = 0;
    /// A product's number is its place in the catalogue. A failed start gives no list.
    virtual void Start(std::vector<StoreProduct> catalog, Started done) = 0;
    /// Answers exactly once, whatever goes wrong, and never throws. Cancelling is a failure, and so is buying what is
    /// owned already.
    virtual void Buy(int productNumber, Bought done) = 0;
    /// A stand-in text before the start and for an unknown product.
    virtual std::string LocalizedPrice(std::string_view name) const = 0;

    virtual bool IsDebug() const = 0;
    /// Adds a line to the log that the store shows on screen.
    virtual void WriteDebugLog(const std::string& line) = 0;

    /// Told of each completed purchase, on the main thread, ahead of its completion.
    std::function<void(const StoreProduct&, const StorePurchase&)> onPurchased;
};

}  // namespace vx
