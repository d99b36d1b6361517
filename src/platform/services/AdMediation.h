#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vx {

/// The first three fill the screen; a banner and an MREC (a medium rectangle) lie over the game.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };

enum class AdError { None, NoFill, Timeout, NotStarted, DisplayFailed };

enum class AdPosition { BottomCenter };

struct AdUnit {
    AdFormat format = AdFormat::Interstitial;
    /// The account's name for the place where ads of that format go.
    std::string id;
};

struct AdInfo {
    AdUnit unit;
    std::string networkName;
    /// In US dollars.
    double revenue = 0;
};

struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, FailedToDisplay, Clicked, ReceivedReward, RevenuePaid, Hidden };

    Kind kind = Kind::Loaded;
    AdInfo ad;
    /// Of the two failures.
    AdError error = AdError::None;
};

/// Finds and shows ads. Events may come on any thread. Load, Show and ShowView may throw.
class AdMediation {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdMediation() = default;

    virtual std::string PlatformName() const = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Start(std::function<void()> started) = 0;
    virtual void SetListener(AdFormat format, Listener listener) = 0;

    /// For the formats that fill the screen.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    /// Uses the loaded ad up. It ends in exactly one of Hidden and FailedToDisplay, with at most one reward before.
    virtual void Show(const AdUnit& unit) = 0;

    /// For the banner and the MREC. A view starts hidden and loads by itself.
    virtual void CreateView(const AdUnit& unit, AdPosition position) = 0;
    virtual void SetViewParameter(const AdUnit& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetViewBackground(const AdUnit& unit, std::uint32_t rgba) = 0;
    virtual void ShowView(const AdUnit& unit) = 0;
    virtual void HideView(const AdUnit& unit) = 0;
};

}  // namespace vx
