#pragma once

#include "platform/local/LocalContext.h"
#include "platform/services/Analytics.h"

namespace vx {

/// Writes the events to the event log. Nothing leaves the device.
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(LocalContext& context) : _context(context) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, EventParameters parameters) override;
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    LocalContext& _context;
    bool _isCollecting = true;
};

}  // namespace vx
