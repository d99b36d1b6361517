/*
 * Gives each loaded house ad a number that is good for one showing, and turns the ad's events into
 * those of an app-open ad.
 */
#include "platform/local/LocalAppOpenAds.h"

#include "base/Enum.h"
#include "base/Error.h"

namespace vx {

void LocalAppOpenAds::Load(const AppOpenRequest&, Loaded done) {
    _ads.Load([this, done](AdError error) {
        if (error != AdError::None) return done(std::nullopt, std::string(EnumName(error)));
        // The count only grows, so several loaded ads can wait side by side without being
        // confused.
        const AppOpenAd ad{++_loadCount};
        _unshown.insert(ad);
        done(ad, "");
    });
}

void LocalAppOpenAds::Show(AppOpenAd ad, Listener listener) {
    Expect(_unshown.contains(ad), "that ad has been shown already");
    _ads.Show(false, [listener](AdEvent::Kind kind, AdError error) {
        using enum AppOpenEvent::Kind;
        switch (kind) {
            // One Displayed becomes two events, Opened first.
            case AdEvent::Kind::Displayed: listener({.kind = Opened}); return listener({.kind = Impression});
            case AdEvent::Kind::RevenuePaid: return listener({.kind = Paid, .currency = "USD"});
            case AdEvent::Kind::Hidden: return listener({.kind = Closed});
            case AdEvent::Kind::FailedToDisplay:
                return listener({.kind = FailedToShow, .message = std::string(EnumName(error))});
            default: return;
        }
    });
    // Comes after the call, which throws when refused, so a refused ad can still be shown.
    _unshown.erase(ad);
}

}  // namespace vx
