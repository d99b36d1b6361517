/*
 * Offers the mediation interface on top of one HouseAds and a map of slots, where the listener,
 * the background and the loading state of a format meet. The key, the view's position and its
 * parameters are accepted and ignored.
 */
#pragma once

#include "platform/local/HouseAds.h"

namespace vx {

/// Serves house ads in every format, whatever the key and the unit ids.
class LocalAdMediation : public AdMediation {
public:
    explicit LocalAdMediation(LocalContext& context) : _context(context), _ads(context, ServiceName::Ads) {}

    std::string PlatformName() const override { return "local"; }
    void SetKey(const std::string&) override {}
    void Start(std::function<void()> started) override;
    void SetListener(AdFormat format, Listener listener) override { _slots[format].listener = std::move(listener); }

    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;

    void CreateView(const AdUnit& unit, AdPosition position) override;
    void SetViewParameter(const AdUnit&, const std::string&, const std::string&) override {}
    void SetViewBackground(const AdUnit& unit, std::uint32_t rgba) override { _slots[unit.format].background = rgba; }
    void ShowView(const AdUnit& unit) override;
    void HideView(const AdUnit& unit) override;

private:
    // Load moves Empty or Loaded to Loading, its answer moves that to Loaded or back to Empty, and
    // Show returns it to Empty.
    enum class State { Empty, Loading, Loaded };

    // Made by the first call that needs it, so a listener or background can be set before anything
    // is loaded.
    struct Slot {
        State state = State::Empty;
        Listener listener;
        bool hasView = false;
        std::uint32_t background = 0xffffffff;
    };

    void Report(const AdUnit& unit, AdEvent::Kind kind, AdError error = AdError::None);

    // Held by reference, so the context must outlive this object.
    LocalContext& _context;
    HouseAds _ads;
    std::map<AdFormat, Slot> _slots;
    // Becomes true when the timer queued by Start runs, not within the call.
    bool _isStarted = false;
};

}  // namespace vx
