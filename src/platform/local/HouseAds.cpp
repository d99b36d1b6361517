/*
 * Plays an ad network by taking the outcome scripted for its service, if there is one, and
 * answering through the context's timers. Load gives a single answer, while Show passes through
 * Play, which reports a series of events.
 */
#include "platform/local/HouseAds.h"

namespace vx {

using Kind = AdEvent::Kind;

void HouseAds::Load(std::function<void(AdError)> done) {
    _context.RefuseIfTold(_service);
    const auto outcome = _context.outcomes.Take(_service, {Outcome::NoFill, Outcome::Never});
    if (outcome == Outcome::Never)
        return _context.Later([done = std::move(done)] { done(AdError::Timeout); }, LocalContext::TIMEOUT_SECONDS);
    // Never has returned above, so an outcome that is left can only be NoFill; none at all means
    // success.
    _context.Later([done = std::move(done), outcome] { done(outcome ? AdError::NoFill : AdError::None); });
}

void HouseAds::Show(bool isRewarded, Report report) {
    _context.RefuseIfTold(_service);
    const auto outcome =
        _context.outcomes.Take(_service, {Outcome::Succeed, Outcome::CloseEarly, Outcome::Fail, Outcome::Never});
    if (outcome == Outcome::Never) {
        return _context.Later([report = std::move(report)] { report(Kind::FailedToDisplay, AdError::Timeout); },
                              LocalContext::TIMEOUT_SECONDS);
    }
    _context.Later([this, isRewarded, outcome, report = std::move(report)] { Play(isRewarded, outcome, report); });
}

void HouseAds::Play(bool isRewarded, std::optional<Outcome> outcome, const Report& report) {
    AdPresenter* screen = _context.adPresenter;
    // A scripted ad needs nobody to watch it.
    const bool canPlay = screen ? !screen->IsPlaying() : outcome.has_value();
    if (!canPlay || outcome == Outcome::Fail) return report(Kind::FailedToDisplay, AdError::DisplayFailed);

    const auto send = [this, report](Kind kind) { _context.Later([=] { report(kind, AdError::None); }); };
    const auto ended = [=](bool watched) {
        // The reward is queued ahead of Hidden, and timers due at the same moment keep their
        // order.
        if (watched && isRewarded) send(Kind::ReceivedReward);
        send(Kind::Hidden);
    };
    send(Kind::Displayed);
    send(Kind::RevenuePaid);
    // Without a screen the ad ends at once. CloseEarly then gives Displayed, RevenuePaid and
    // Hidden, but no reward.
    if (!screen) return ended(outcome == Outcome::Succeed);
    screen->Play({isRewarded, _context.Guard([=] { send(Kind::Clicked); }), _context.Guard(ended)});
    // A scripted ad is ended right after it starts, without waiting for the player.
    if (outcome) screen->End(outcome == Outcome::Succeed);
}

}  // namespace vx
