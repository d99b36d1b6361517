#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vx {

/// Names a loaded ad, which can be shown once.
enum class AppOpenAd : int {};

struct AppOpenRequest {
    std::string unitId;
    bool isPortrait = true;
};

struct AppOpenEvent {
    enum class Kind { Opened, Impression, Paid, Closed, FailedToShow };

    Kind kind = Kind::Opened;
    /// Why it failed to show.
    std::string message;
    /// What it paid.
    std::string currency;
    double value = 0;
};

/// The ads that greet a player who comes back to the game. Answers may come on any thread. Load and Show may throw.
class AppOpenAds {
public:
    /// An ad, or else the error.
    using Loaded = std::function<void(std::optional<AppOpenAd>, const std::string& error)>;
    using Listener = std::function<void(const AppOpenEvent&)>;

    virtual ~AppOpenAds() = default;

    virtual std::string TestUnitId() const = 0;
    virtual void Load(const AppOpenRequest& request, Loaded done) = 0;
    /// The game is resumed before the ad is reported closed.
    virtual void Show(AppOpenAd ad, Listener listener) = 0;
};

}  // namespace vx
