#pragma once

#include "platform/local/LocalContext.h"
#include "platform/services/Store.h"

namespace vx {

/// A store that charges nothing: it asks the player to confirm, and keeps what is owned in purchases.json.
class LocalStore : public Store {
public:
    explicit LocalStore(LocalContext& context) : _context(context) {}

    bool IsStarted() const override { return _products != nullptr; }
    void Start(std::vector<StoreProduct> catalog, Started done) override;
    void Buy(int productNumber, Bought done) override;
    std::string LocalizedPrice(std::string_view name) const override;
    bool IsDebug() const override;
    void WriteDebugLog(const std::string& line) override;

private:
    Path File() const;
    void ReadOwned();
    StoreProduct& ProductForSale(int productNumber);
    void Offer(StoreProduct& product, const Bought& done);
    void Complete(StoreProduct& product, const Bought& done);

    LocalContext& _context;
    std::shared_ptr<std::vector<StoreProduct>> _products;
    /// Store identifiers, also of products that are no longer in the catalogue.
    Json::Array _owned;
    bool _isAsking = false;
};

}  // namespace vx
