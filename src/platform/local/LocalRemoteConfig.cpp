/*
 * Loads a JSON object of settings and serves single values from it as flag, number or text.
 * FetchAndActivate picks the source, Receive sorts out the HTTP answer, Activate reads and parses,
 * and Finish stores the status and maps it to the caller's result. The old values survive a failed
 * read, because they are replaced only once parsing has succeeded.
 */
#include "platform/local/LocalRemoteConfig.h"

#include <cmath>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Log.h"
#include "platform/Platform.h"

namespace vx {

constexpr const char* SHIPPED_FILE = "data/services/remote.config";
constexpr int TOO_MANY_REQUESTS = 429;
constexpr double THROTTLE_MINUTES = 30;

void LocalRemoteConfig::FetchAndActivate(std::function<void(FetchCompletion)> done) {
    // Checked before an outcome is taken, so a scripted answer is not used up while throttled.
    if (_context.platform.GetClock().Now() < _info.throttledUntil) {
        return _context.Later([=, this] { done(Finish(FetchStatus::Throttled)); });
    }
    _info.status = FetchStatus::Pending;
    const auto outcome =
        _context.outcomes.Take(ServiceName::Config, {Outcome::Succeed, Outcome::Cancel, Outcome::Fail, Outcome::Never});
    if (outcome == Outcome::Never) return;
    if (outcome == Outcome::Cancel) return _context.Later([=] { done(FetchCompletion::Cancelled); });
    if (outcome == Outcome::Fail) return _context.Later([=, this] { done(Finish(FetchStatus::Error)); });

    const std::string url = _context.platform.configuration.Text("remoteConfigUrl");
    if (url.empty()) {
        return _context.Later([=, this] { done(Activate([] { return ReadFile(InstallFolder() / SHIPPED_FILE); })); });
    }
    _context.platform.http.Get({.url = url},
                               _context.Guard([=, this](const HttpResponse& response) { done(Receive(response)); }));
}

// The text "true" must match exactly; otherwise a non-zero number counts, so 1 and 0.5 are true, 0
// and an absent key false.
bool LocalRemoteConfig::Flag(std::string_view key) const {
    return Text(key) == "true" || Number(key) != 0;
}

double LocalRemoteConfig::Number(std::string_view key) const {
    const double number = ParseNumber<double>(Text(key)).value_or(0);
    // NaN differs from 0, so without this check Flag would read it as true.
    return std::isfinite(number) ? number : 0;
}

std::string LocalRemoteConfig::Text(std::string_view key) const {
    const Json* value = _values.Find(key);
    if (!value || value->IsNull()) return {};
    // Dump turns a bare 5 into "5", so Number reads quoted and unquoted numbers alike.
    return value->IsText() ? value->AsText() : value->Dump();
}

FetchCompletion LocalRemoteConfig::Receive(const HttpResponse& response) {
    if (response.status == TOO_MANY_REQUESTS) {
        // After a 429 at 12:00, fetches before 12:30 fail without a request; one at 12:30 goes
        // out.
        _info.throttledUntil = _context.platform.GetClock().Now().AddMinutes(THROTTLE_MINUTES);
        return Finish(FetchStatus::Throttled);
    }
    return Activate([&] {
        Expect(!response.IsNetworkError(), "{}", response.error);
        Expect(response.IsSuccess(), "the server answered {}", response.status);
        return response.body;
    });
}

// The reader runs inside the try, so an Error from it or from the parser ends as
// FetchStatus::Error instead of escaping.
FetchCompletion LocalRemoteConfig::Activate(const std::function<std::string()>& read) {
    try {
        _values = Json::Parse(read()).AsObject();
    } catch (const Error& error) {
        Log::Warning("remote configuration: {}", error.what());
        return Finish(FetchStatus::Error);
    }
    _info.fetchTime = _context.platform.GetClock().Now();
    return Finish(FetchStatus::Success);
}

FetchCompletion LocalRemoteConfig::Finish(FetchStatus status) {
    _info.status = status;
    return status == FetchStatus::Success ? FetchCompletion::Completed : FetchCompletion::Failed;
}

}  // namespace vx
