#pragma once

#include "platform/local/LocalContext.h"
#include "platform/services/Attribution.h"

namespace vx {

/// Writes events and ad revenue to the event log. No campaign brings a player here, and no purchase earns anything.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(LocalContext& context) : _context(context) {}

    void SetDebug(bool isDebug) override { _isDebug = isDebug; }
    void Init(const std::string&, const std::string&, Listener listener) override { _listener = std::move(listener); }
    void ObservePurchases(PurchaseConnector) override {}
    void Start() override;
    void StartAdRevenue() override {}

    void SendEvent(std::string_view name) override { _context.events.Append("attribution", name); }
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void WriteLog(std::string_view label, std::string_view text) override;

private:
    LocalContext& _context;
    Listener _listener;
    bool _isDebug = false;
};

}  // namespace vx
