/*
 * Answers the dependency check as scripted and writes analytics to the shared event log.
 */
#include "platform/local/LocalAnalytics.h"

namespace vx {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const auto outcome =
        _context.outcomes.Take(ServiceName::Analytics, {Outcome::Succeed, Outcome::Fail, Outcome::Never});
    // Here Never means that done is not called at all, without a timeout. With nothing scripted
    // the check reports Available.
    if (outcome == Outcome::Never) return;
    _context.Later(
        [=] { done(outcome == Outcome::Fail ? DependencyStatus::UnavailableOther : DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(std::string_view name, EventParameters parameters) {
    // Events that come while collection is off are dropped, not kept for later.
    if (_isCollecting) _context.events.Append("analytics", name, std::move(parameters));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _context.events.Append("user-property", name, {{VALUE, value}});
}

}  // namespace vx
