#pragma once

#include <functional>
#include <string_view>

#include "base/Json.h"

namespace vx {

/// Named texts, integers and floating-point numbers, in order.
using EventParameters = Json::Members;

enum class DependencyStatus { Available, UnavailableOther };

/// Collects what players do.
class Analytics {
public:
    /// The names that the service itself gives a meaning.
    static constexpr const char* AD_IMPRESSION = "ad_impression";
    static constexpr const char* AD_PLATFORM = "ad_platform";
    static constexpr const char* AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* AD_FORMAT = "ad_format";
    static constexpr const char* AD_SOURCE = "ad_source";
    static constexpr const char* VALUE = "value";
    static constexpr const char* CURRENCY = "currency";
    static constexpr const char* ALLOW_PERSONALIZED_ADS = "personalized_ads_allowed";

    virtual ~Analytics() = default;

    /// Checks what the service needs and repairs what it can. Answers on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Accepted before the check has answered, too.
    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace vx
