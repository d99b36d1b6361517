#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/AdMediation.h"

namespace vx {

struct StoreProduct;

/// Draws the local store. The platform knows no canvas, so the game lends it one of these.
class StorePresenter {
public:
    /// Asks the player, and answers exactly once.
    virtual void Ask(const StoreProduct& product, const std::string& price,
                     std::function<void(bool confirmed)> answer) = 0;
    virtual void ShowDebugLine(const std::string& line) = 0;

protected:
    ~StorePresenter() = default;
};

/// Draws the local ads.
class AdPresenter {
public:
    struct Showing {
        bool isRewarded = false;
        std::function<void()> clicked;
        /// Called exactly once, after the game has been resumed.
        std::function<void(bool watched)> ended;
    };

    /// Covers and pauses the game until the ad has run out or is closed.
    virtual void Play(Showing showing) = 0;
    virtual bool IsPlaying() const = 0;
    /// Ends the ad on the player's behalf.
    virtual void End(bool watched) = 0;

    virtual void ShowView(AdFormat format, std::uint32_t backgroundRgba, std::function<void()> clicked) = 0;
    virtual void HideView(AdFormat format) = 0;

protected:
    ~AdPresenter() = default;
};

}  // namespace vx
