#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx {

/// What the attribution service has found out.
enum class AttributionNotice {
    PurchaseValidated,
    PurchaseError,
    ConversionData,
    ConversionError,
    DeepLink,
    DeepLinkError,
};

struct AdRevenue {
    std::string network;
    std::string mediationPlatform;
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> details;
};

/// Tells which campaign brought a player, and what that player has earned the game.
class Attribution {
public:
    using Listener = std::function<void(AttributionNotice, const std::string& text)>;

    /// How the device's store is watched.
    struct PurchaseConnector {
        bool isSandbox = false;
        bool reportsSubscriptions = false;
        bool reportsPurchases = false;
        Listener listener;
    };

    virtual ~Attribution() = default;

    virtual void SetDebug(bool isDebug) = 0;
    /// The listener, which may be empty, hears of conversions and deep links.
    virtual void Init(const std::string& devKey, const std::string& appId, Listener listener) = 0;
    virtual void ObservePurchases(PurchaseConnector connector) = 0;
    virtual void Start() = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(std::string_view name) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    /// Writes to the service's debug output.
    virtual void WriteLog(std::string_view label, std::string_view text) = 0;
};

}  // namespace vx
