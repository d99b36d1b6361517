/*
 * Keeps a slot for each ad format and leaves the loading and showing to HouseAds. Start has to
 * complete before Load can succeed; Load then fills the slot, and Show empties it. Results go to
 * the format's listener through Report.
 */
#include "platform/local/LocalAdMediation.h"

#include "base/Error.h"

namespace vx {

using Kind = AdEvent::Kind;

void LocalAdMediation::Start(std::function<void()> started) {
    // A start scripted as Never calls nothing back, and later loads fail with NotStarted.
    if (_context.outcomes.Take(ServiceName::Ads, {Outcome::Never})) return;
    _context.Later([this, started] {
        _isStarted = true;
        started();
    });
}

void LocalAdMediation::Load(const AdUnit& unit) {
    if (!_isStarted) return _context.Later([=, this] { Report(unit, Kind::LoadFailed, AdError::NotStarted); });
    // The callback below keeps this reference. It stays valid because a map does not move its
    // elements and no slot is erased.
    Slot& slot = _slots[unit.format];
    if (slot.state == State::Loading) return;
    _ads.Load([this, unit, &slot](AdError error) {
        const bool isLoaded = error == AdError::None;
        slot.state = isLoaded ? State::Loaded : State::Empty;
        Report(unit, isLoaded ? Kind::Loaded : Kind::LoadFailed, error);
    });
    // Set only after the call, which throws when refused and would otherwise leave the slot
    // loading for good. The answer comes by timer, so it cannot arrive before this line.
    slot.state = State::Loading;
}

bool LocalAdMediation::IsReady(const AdUnit& unit) const {
    const auto slot = _slots.find(unit.format);
    // "No fill" also takes back an ad that is loaded, so that it is the very next request that finds none.
    return slot != _slots.end() && slot->second.state == State::Loaded &&
           !_context.outcomes.Has(ServiceName::Ads, Outcome::NoFill);
}

void LocalAdMediation::Show(const AdUnit& unit) {
    Expect(IsReady(unit), "no ad is loaded");
    _ads.Show(unit.format != AdFormat::Interstitial,
              [this, unit](Kind kind, AdError error) { Report(unit, kind, error); });
    // A refused call throws before this line, so the ad stays loaded.
    _slots[unit.format].state = State::Empty;
}

void LocalAdMediation::CreateView(const AdUnit& unit, AdPosition) {
    _slots[unit.format].hasView = true;
    Load(unit);
}

void LocalAdMediation::ShowView(const AdUnit& unit) {
    const Slot& slot = _slots[unit.format];
    Expect(slot.hasView, "the view has not been created");
    _context.RefuseIfTold(ServiceName::Ads);
    // A view that is still loading is shown too.
    if (slot.state == State::Empty || !_context.adPresenter) return;
    const auto send = [this, unit](Kind kind) { _context.Later([=, this] { Report(unit, kind); }); };
    _context.adPresenter->ShowView(unit.format, slot.background, _context.Guard([send] { send(Kind::Clicked); }));
    send(Kind::RevenuePaid);
}

void LocalAdMediation::HideView(const AdUnit& unit) {
    if (_context.adPresenter) _context.adPresenter->HideView(unit.format);
}

void LocalAdMediation::Report(const AdUnit& unit, Kind kind, AdError error) {
    // The listener is copied first, so it may replace itself while it runs.
    if (const Listener listener = _slots[unit.format].listener) listener({kind, {unit, "house", 0}, error});
}

}  // namespace vx
